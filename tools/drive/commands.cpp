/*
 * Answers one line of JSON with another. Answer parses the line, Run looks up its first element in
 * kCommands and checks the number of arguments, and the command's function calls the driver or the
 * store. A failure on the way is thrown as an exception, which Answer turns into an answer with
 * "ok" false, so a bad line does not end the session. The ToJson overloads shape the values that
 * go back.
 */
#include "commands.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/scene/scene_object.h"
#include "platform/save_store.h"

namespace {

using engine::Vec3;
using Json = nlohmann::ordered_json;
using platform::Store;

/// A command's array: its name at 0, then its arguments.
using Args = const Json&;

std::string Text(const Json& json) { return json.get<std::string>(); }

// Takes three elements from `first` on. at() throws if the list ends before that.
Vec3 VectorAt(const Json& list, std::size_t first) {
    return {list.at(first).get<float>(), list.at(first + 1).get<float>(), list.at(first + 2).get<float>()};
}

// Takes the types that JSON can hold as they are. For a float or a vector the plain overloads
// below win over this template.
template <class T>
Json ToJson(const T& value) {
    return value;
}

/// By way of its shortest text, so that 0.65 does not read 0.6499999761581421.
Json ToJson(float value) { return std::stod(fmt::format("{}", value)); }

Json ToJson(Vec3 vector) { return {ToJson(vector.x), ToJson(vector.y), ToJson(vector.z)}; }

template <class T>
T WholeNumber(const Json& json) {
    if (!json.is_number() || Json(json.get<T>()) != json)
        throw std::runtime_error(json.dump() + " does not fit the type");
    return json.get<T>();
}

// The caller names the type, because a JSON number does not tell an int from a long or a float.
platform::SaveValue ToSaveValue(const std::string& type, const Json& json) {
    if (type == "int") return WholeNumber<int>(json);
    if (type == "long") return WholeNumber<std::int64_t>(json);
    if (type == "float") return json.get<float>();
    if (type == "string") return Text(json);
    if (type == "bool") return json.get<bool>();
    if (type == "vector") return VectorAt(json, 0);
    throw std::runtime_error("There is no type called " + type);
}

engine::PointerEvent::Kind ToPointerKind(const std::string& name) {
    if (name == "down") return engine::PointerEvent::Kind::Down;
    if (name == "move") return engine::PointerEvent::Kind::Move;
    if (name == "up") return engine::PointerEvent::Kind::Up;
    throw std::runtime_error("A pointer goes down, moves or goes up");
}

Json Get(Driver&, Args args) {
    // A key that is not stored answers null, which is no error.
    const platform::SaveValue* value = Store().Find(Text(args[1]));
    return value ? std::visit([](const auto& held) { return ToJson(held); }, *value) : Json();
}

void Set(Driver&, Args args) {
    // The value is converted before Set is called, so one that does not fit its type throws and
    // leaves the store as it was.
    Store().Set(Text(args[1]), ToSaveValue(Text(args[2]), args[3]));
    Store().Commit();
}

void Delete(Driver&, Args args) {
    Store().DeleteKey(Text(args[1]));
    Store().Commit();
}

Json Object(Driver& driver, Args args) {
    const engine::ObjectHandle object = driver.Object(Text(args[1]));
    if (!object) return nullptr;
    // Starts as an array, so that an object without children answers [] and not null.
    Json children = Json::array();
    for (const engine::SceneObject* child : object->Children()) children.push_back(child->Name());
    return {{"position", ToJson(object->Position())},
            {"euler", ToJson(object->Euler())},
            {"scale", ToJson(object->WorldScale())},
            {"active", object->IsActiveInHierarchy()},
            {"layer", object->Layer()},
            {"tag", object->Tag()},
            {"children", children}};
}

Json Characters(Driver& driver, Args) {
    Json list = Json::array();
    for (const auto& [name, model, position, hp, state] : driver.Characters()) {
        list.push_back(
            {{"name", name}, {"model", model}, {"position", ToJson(position)}, {"hp", hp}, {"state", state}});
    }
    return list;
}

Json Ray(Driver& driver, Args args) {
    // Arguments 1 to 3 are the first vector and 4 to 6 the second. A ray that hits nothing answers
    // null.
    const auto hit = driver.Ray(VectorAt(args, 1), VectorAt(args, 4));
    return hit ? Json{{"object", hit->object->Name()}, {"point", ToJson(hit->point)}} : Json();
}

Json Draw(Driver& driver, Args args) {
    const DrawReport report = driver.Draw(args[1]);
    return {{"frames", report.frames},       {"mean_ms", report.meanMs},
            {"p95_ms", report.p95Ms},        {"simulation_ms", report.simulationMs},
            {"triangles", report.triangles}, {"draw_calls", report.drawCalls}};
}

// Wraps functions of different result types into one signature, so that they fit in one table.
struct Command {
    /// One that returns nothing answers null.
    template <class Function>
    Command(std::string_view name, std::size_t argumentCount, Function function)
        : name(name), argumentCount(argumentCount), run([function](Driver& driver, Args args) -> Json {
              // The choice has to be made at compile time, since a void result cannot be converted
              // to Json and the other branch would not compile.
              if constexpr (std::is_void_v<decltype(function(driver, args))>) {
                  function(driver, args);
                  return nullptr;
              } else {
                  return function(driver, args);
              }
          }) {}

    // Only refers to the text, which must outlive the command. The table's literals do.
    std::string_view name;
    // Does not count the name, and must equal the highest index that the function reads from its
    // array.
    std::size_t argumentCount;
    std::function<Json(Driver&, Args)> run;
};

// clang-format off
const Command kCommands[] = {
    {"wait",       1, [](Driver& d, Args a) { d.Wait(a[1]); }},
    {"skip",       1, [](Driver& d, Args a) { d.Skip(a[1]); }},
    {"tap",        1, [](Driver& d, Args a) { d.Tap(Text(a[1])); }},
    {"tap-text",   1, [](Driver& d, Args a) { d.TapText(Text(a[1])); }},
    {"pointer",    3, [](Driver& d, Args a) { d.Pointer(ToPointerKind(a[1]), {a[2].get<float>(), a[3].get<float>()}); }},
    {"stick",      2, [](Driver& d, Args a) { d.Stick({a[1].get<float>(), a[2].get<float>()}); }},
    {"key",        2, [](Driver& d, Args a) { d.Key(Text(a[1]), a[2]); }},
    {"type",       1, [](Driver& d, Args a) { d.Type(a[1]); }},
    {"suspend",    0, [](Driver& d, Args)   { d.Suspend(); }},
    {"resume",     0, [](Driver& d, Args)   { d.Resume(); }},
    {"teleport",   4, [](Driver& d, Args a) { d.Teleport(VectorAt(a, 1), a[4]); }},
    {"get",        1, Get},
    {"set",        3, Set},
    {"delete",     1, Delete},
    {"scene",      0, [](Driver& d, Args)   { return d.Scene(); }},
    {"texts",      0, [](Driver& d, Args)   { return d.Texts(); }},
    {"object",     1, Object},
    {"characters", 0, Characters},
    {"ray",        6, Ray},
    {"asset",      2, [](Driver& d, Args a) { return d.AssetLoads(Text(a[1]), Text(a[2])); }},
    {"sounds",     0, [](Driver& d, Args)   { return d.Sounds(); }},
    {"warnings",   0, [](Driver& d, Args)   { return d.Warnings(); }},
    {"shot",       1, [](Driver& d, Args a) { d.Shot(a[1]); }},
    {"draw",       1, Draw},
};
// clang-format on

Json Run(Driver& driver, Args args) {
    if (!args.is_array() || args.empty()) throw std::runtime_error("A command is an array that begins with its name");
    const std::string name = Text(args[0]);
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::runtime_error("There is no command called " + name);
    // The + 1 is for the name: "set" takes 3 arguments, so its array has 4 elements. This has to
    // be checked before the command runs, because [] on a constant array does not check its index.
    if (args.size() != command->argumentCount + 1) {
        throw std::runtime_error(fmt::format("{} takes {} arguments", name, command->argumentCount));
    }
    return command->run(driver, args);
}

}  // namespace

// Catches what parsing and running throw, so malformed JSON, an unknown command and a failing
// driver call all come back as an answer with the error's text.
std::string Answer(Driver& driver, const std::string& line) {
    Json answer;
    try {
        // A list of pairs that each begin with a string becomes a JSON object, and ordered_json
        // keeps "ok" in front.
        answer = {{"ok", true}, {"value", Run(driver, Json::parse(line))}};
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }

    // Whoever has read an answer may kill the process, and count on every frame before it being saved.
    Store().WaitForDisk();
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // as dump would otherwise throw, and here that would be outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
