/*
 * Plays the game frame by frame and checks the toasts it puts up: when they show, how they sink
 * and fade, how far apart they come and how long they last. The first test logs three toasts into
 * one Course per text and judges the logs after the last has gone. The other two look only at
 * whether a text shows at chosen moments. Each test enters the home screen or the game before it
 * waits for a toast.
 */
#include "core/toasts.h"

#include <map>

#include "catalogues/quest.h"
#include "core/types.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "online/links.h"
#include "playthroughs/game_fixture.h"

namespace {

using ToastTest = GameTest;

constexpr double kFrameSec = 1.0 / Driver::kFramesPerSec;

/// The label of the toast that says `text`, from the frame that makes it, before it is laid out.
Handle<ui::Text> Toast(std::string_view text) {
    // A toast is a root named Text with a child TextName whose whole text matches. Without a match
    // the handle is empty, so callers have to test it.
    for (const engine::SceneObject* root : engine::CurrentScene().Roots()) {
        const ObjectHandle label = root->Name() == "Text" ? root->FindChild("TextName") : nullptr;
        const Handle<ui::Text> toast = label ? label->GetComponent<ui::Text>() : nullptr;
        if (toast && toast->GetText() == text) return toast;
    }
    return {};
}

/// What a toast did on the screen, frame by frame, from its first frame.
struct Course {
    // Negative means not yet, which the frame loop uses to record each moment only once.
    double shownAtSec = -1;
    double goneAtSec = -1;
    std::vector<std::pair<double, float>> alphaByAge;
    double worstOffPath = 0;  ///< From a start at 120 and a steady sink to 40 over four seconds.

    // Takes the sample nearest in age, because a frame seldom falls exactly on the time asked for.
    // There must be at least one sample, as the smallest of none is undefined.
    float AlphaAt(double ageSec) const {
        return std::ranges::min(alphaByAge, {}, [&](const auto& sample) { return std::abs(sample.first - ageSec); })
            .second;
    }
};

TEST_F(ToastTest, ToastsThatMeetShareOnePathAndEachFadesInAndOutByItself) {
    struct Request {
        const char* text;
        double atSec;
        float alpha;
        double showsAtSec;
    };
    // The second waits out the spacing after the first; the third comes late enough to show at once, and meets both.
    constexpr Request kRequests[] = {
        {"Toast one", 0, 0.7f, 0},
        {"Toast two", 0.5, 1, 2},
        {"Toast three", 3, 0.7f, 3},
    };
    EnterHome();
    Game().Wait(5);

    std::map<std::string_view, Course> courses;
    std::size_t requested = 0;
    // Eight seconds outlast all three: the last shows at 3 and is gone at 7.
    for (int frame = 0; frame < 8 * Driver::kFramesPerSec; ++frame) {
        // Requests are taken in table order, so the table has to stay sorted by time. A request at
        // 0.5 goes out in the first frame that starts at 0.5 or later.
        for (; requested < std::size(kRequests) && kRequests[requested].atSec <= frame * kFrameSec; ++requested) {
            Com::AddAnimeTxt(kRequests[requested].text, {.alpha = kRequests[requested].alpha});
        }
        Game().Wait(0);
        // Times are taken at the end of the frame, so even a toast that shows at once is logged
        // one frame after its request. The tolerance of two frames below leaves room for that.
        const double now = (frame + 1) * kFrameSec;
        for (const Request& request : kRequests) {
            Course& course = courses[request.text];
            const Handle<ui::Text> label = Toast(request.text);
            if (!label) {
                if (course.shownAtSec >= 0 && course.goneAtSec < 0) course.goneAtSec = now;
                continue;
            }
            if (course.shownAtSec < 0) course.shownAtSec = now;
            const double age = now - course.shownAtSec;
            course.alphaByAge.emplace_back(age, label->Alpha());
            // At age 1 the label should be at 100, and at age 4 at 40.
            const double offPath = std::abs(label->Layout().AnchoredPosition().y - (120 - 20 * age));
            course.worstOffPath = std::max(course.worstOffPath, offPath);
        }
    }

    for (const Request& request : kRequests) {
        SCOPED_TRACE(request.text);
        const Course& course = courses[request.text];
        // AlphaAt needs a sample, so a toast that never showed is reported here and the others are
        // still checked.
        if (course.alphaByAge.empty()) {
            ADD_FAILURE() << "never shown";
            continue;
        }
        EXPECT_NEAR(course.shownAtSec, request.showsAtSec, 2 * kFrameSec);
        EXPECT_NEAR(course.goneAtSec - course.shownAtSec, 4, 2 * kFrameSec);
        EXPECT_LT(course.worstOffPath, 1.5);

        EXPECT_EQ(course.AlphaAt(0), 0) << "its first frame";
        EXPECT_GE(course.AlphaAt(0.1), 0.5f) << "a hundredth of a second later";
        EXPECT_LT(course.AlphaAt(0.1), request.alpha);
        // The ages 1 and 2.9 lie on the level stretch between the fades, where the alpha is
        // exactly the one requested.
        EXPECT_FLOAT_EQ(course.AlphaAt(1), request.alpha);
        EXPECT_FLOAT_EQ(course.AlphaAt(2.9), request.alpha);
        EXPECT_GT(course.AlphaAt(3.5), 0);
        EXPECT_LT(course.AlphaAt(3.5), request.alpha);
    }
}

TEST_F(ToastTest, ToastsKeepTheirDistance) {
    EnterHome();
    Game().Wait(5);
    Com::AddAnimeTxt("First");
    Game().Wait(0.5);
    Com::AddAnimeTxt("Second");
    Game().Wait(1.3);
    // This is 1.8 seconds after the first request. The second toast, asked for at 0.5, is still
    // held back until 2.
    EXPECT_TRUE(Shows("First") && !Shows("Second"));
    Game().Wait(2.5);
    // At 4.3 seconds the first has ended its four seconds, while the second stays until about 6.
    EXPECT_TRUE(!Shows("First") && Shows("Second"));
}

TEST_F(ToastTest, EveryToastOfTheGameLastsFourSeconds) {
    struct Case {
        const char* name;
        std::function<void()> request;
        std::string_view text;
        double withinSec;
    };
    // The last case requests nothing and waits for the game to bring the toast by itself, hence
    // its long limit.
    const Case kCases[] = {
        {"quest cleared", [] { Quest::SaveQuestData("ride"); }, "Quest\"FUSION!\" cleared!", 2.5},
        {"line notice", Btn::onLineAt, "If LINE is installed", 2.5},
        {"next quest", [] {}, "Next quest", 100},
    };
    EnterGame();
    for (const Case& toast : kCases) {
        SCOPED_TRACE(toast.name);
        toast.request();
        // The two waits below count from the moment the text appears, so without it the rest would
        // mean nothing.
        ASSERT_TRUE(WaitForText(toast.text, toast.withinSec));
        Game().Wait(3.9);
        EXPECT_TRUE(Shows(toast.text));
        Game().Wait(0.2);
        EXPECT_FALSE(Shows(toast.text));
    }
}

}  // namespace
