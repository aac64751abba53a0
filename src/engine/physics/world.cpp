/*
 * Turns the changes that components report into Bullet bodies and constraints, and decides which
 * bodies may collide. Reports gather in _changed until Rebuild traces them to anchors, the
 * components that actors are built from. It removes the actors of those anchors, adds the ones
 * still running and then ties the joints. Sync does this before and after it follows the
 * transforms written in the scene. The map _actors owns the actors, while _watched, _simulated and
 * _links hold plain pointers to them, which have to go before an actor does.
 */
#include "engine/physics/world.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"

namespace engine::physics {
namespace {

constexpr float kRestSecBeforeSleep = 0.5f;
constexpr float kMinBounceSpeed = 1;

/// A fixed body below a loose one follows it. Were they to meet, it would drive its carrier ahead of it for ever.
bool RidesOn(const Actor& rider, const Actor& carrier) {
    return rider.GetKind() == Actor::Kind::Fixed && rider.Thing() && carrier.Thing() &&
           rider.Thing()->IsWithin(*carrier.Thing());
}

// Climbs to the root instead of stopping at the first body it finds. For a hand below an arm below
// a character, all with bodies, it returns the character. With no body above, it returns the
// actor's own object.
const SceneObject& OutermostBody(const Actor& actor) {
    const SceneObject* outermost = &actor.Object();
    for (ObjectHandle above = outermost->Parent(); above; above = above->Parent()) {
        if (above->GetComponent<RigidBody>()) outermost = above.Get();
    }
    return *outermost;
}

/// A rag-doll's limbs overlap each other, and the body of the character that they belong to.
bool AreOneFigure(const Actor& a, const Actor& b) {
    const bool areLoose = a.GetKind() == Actor::Kind::Loose && b.GetKind() == Actor::Kind::Loose;
    return areLoose && &OutermostBody(a) == &OutermostBody(b);
}

/// Bullet's pools only save allocations, and by default they take 7 MB.
btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int kPooledPairs = 1024;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return pools;
}

}  // namespace

World::World() : _configuration(SmallPools()) {
    // This hook and the sleep time below are globals of Bullet, so they hold for every Bullet
    // world in the process.
    gContactAddedCallback = AdjustContact;
    gDeactivationTime = kRestSecBeforeSleep;
    // From here on needBroadphaseCollision decides about pairs, in place of Bullet's own groups
    // and masks.
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    _dispatcher.setDispatcherFlags(0);  // Contact points break at one distance, whatever the sizes of the things.
    // Bullet then refreshes the bounds of active bodies only, so whoever moves another one must
    // call updateSingleAabb.
    _bullet.setForceUpdateAllAabbs(false);
    _bullet.getSolverInfo().m_restitutionVelocityThreshold = kMinBounceSpeed;
}

World::~World() {
    // Constraints refer to bodies, so they go first.
    for (auto& [joint, link] : _links) Disconnect(link);
    for (auto& [anchor, actor] : _actors) _bullet.removeRigidBody(&actor.Bullet());
}

void World::IgnoreLayerPair(int layer, int otherLayer) {
    // Set on both sides, so that DoLayersMeet gives the same answer in either order.
    _ignoredLayers.at(layer) |= LayerBit(otherLayer);
    _ignoredLayers.at(otherLayer) |= LayerBit(layer);
    // Bullet asks the filter when a pair forms, so pairs that exist already must form anew.
    // Rebuilding one side of them is enough.
    for (const auto& [anchor, actor] : _actors) {
        if (actor.Layer() == layer) _changed.insert(anchor);
    }
}

bool World::MayMeet(const Actor& a, const Actor& b) const {
    const bool eitherPushes = a.GetKind() == Actor::Kind::Pusher || b.GetKind() == Actor::Kind::Pusher;
    if (eitherPushes && a.Controller() == b.Controller()) return false;
    return a.Thing() != b.Thing() && DoLayersMeet(a.Layer(), b.Layer()) && !AreOneFigure(a, b);
}

bool World::needBroadphaseCollision(btBroadphaseProxy* proxyA, btBroadphaseProxy* proxyB) const {
    const Actor& a = Actor::Of(*static_cast<btCollisionObject*>(proxyA->m_clientObject));
    const Actor& b = Actor::Of(*static_cast<btCollisionObject*>(proxyB->m_clientObject));
    // At least one of the two must be loose. What a pusher touches among fixed things is therefore
    // not found here but by Feel.
    if (a.GetKind() != Actor::Kind::Loose && b.GetKind() != Actor::Kind::Loose) return false;
    if (RidesOn(a, b) || RidesOn(b, a)) return false;
    return !a.Parts().empty() && !b.Parts().empty() && MayMeet(a, b);
}

void World::Sync() {
    if (_isDrawing) return;
    // Clears out dead actors before the loop uses the pointers in _watched.
    Rebuild();
    for (const auto& [anchor, actor] : _watched) {
        const Actor::Change change = actor->FollowScene();
        if (change == Actor::Change::Reshaped) _changed.insert(anchor);
        if (change != Actor::Change::Moved) continue;

        const bool isFixed = actor->GetKind() == Actor::Kind::Fixed;
        // The bounds still lie at the old place here, so this wakes what rested on the actor. The
        // second call, after the update, wakes what it has moved into.
        if (isFixed) WakeAround(*actor);
        _bullet.updateSingleAabb(&actor->Bullet());
        if (isFixed) WakeAround(*actor);
    }
    // Builds the actors that the loop found reshaped. They could not be replaced inside it, since
    // that would change _watched during the walk.
    Rebuild();
}

void World::Rebuild() {
    if (_changed.empty() || _isDrawing) return;
    const std::set<Handle<Component>> anchors = TakeChangedAnchors();

    // These entries point into _actors, so they must go before RemoveActor destroys what they
    // point at.
    std::erase_if(_watched, [&](const auto& entry) { return anchors.contains(entry.first); });
    // All removals come before the first addition. A collider may pass from one anchor to another,
    // and a late removal would erase the entry in _anchorsByCollider that its new actor had just
    // made.
    for (const Handle<Component>& anchor : anchors) RemoveActor(anchor);
    for (const Handle<Component>& anchor : anchors) {
        if (!anchor || !anchor->IsRunning()) continue;
        const Handle<Collider> collider = anchor.As<Collider>();
        // A collider gets an actor of its own only if it is its own anchor. Otherwise it is a part
        // of the actor of another component.
        if (!collider || Actor::AnchorOf(*collider) == anchor) AddActor(*anchor);
    }

    // Joints come last because they need finished actors. This also ties again those that
    // RemoveActor has cut.
    for (auto& [joint, link] : _links) {
        if (!joint || !joint->IsRunning()) {
            Disconnect(link);
        } else if (!link.constraint) {
            Connect(*joint, link);
        }
    }
    std::erase_if(_links, [](const auto& entry) { return !entry.first; });
}

std::set<Handle<Component>> World::TakeChangedAnchors() {
    std::set<Handle<Component>> anchors;
    for (const Handle<Component>& component : std::exchange(_changed, {})) {
        if (const Handle<CharacterJoint> joint = component.As<CharacterJoint>()) {
            _links.try_emplace(joint);
            continue;
        }
        anchors.insert(component);
        // The collider may have died or moved to another body, so the actor that held it so far
        // has to be rebuilt without it.
        if (const auto former = _anchorsByCollider.find(component); former != _anchorsByCollider.end()) {
            anchors.insert(former->second);
        }
        if (const Handle<Collider> collider = component.As<Collider>(); collider && collider->IsRunning()) {
            anchors.insert(Actor::AnchorOf(*collider));
        }
    }
    return anchors;
}

void World::AddActor(Component& anchor) {
    // A std::map does not move its elements, so pointers to the actor stay good until it is
    // erased.
    Actor& actor = _actors.try_emplace(anchor, anchor).first->second;
    for (const Actor::Part& part : actor.Parts()) _anchorsByCollider[part.collider] = anchor;
    _bullet.addRigidBody(&actor.Bullet());

    const bool isSimulated = actor.GetKind() == Actor::Kind::Loose || actor.GetKind() == Actor::Kind::Pusher;
    if (isSimulated) _simulated.push_back(&actor);
    // Static scenery without a body is left out, so Sync does not notice when its transform is
    // written.
    if (actor.HasRigidBody() || !actor.Object().IsStatic()) _watched.emplace_back(anchor, &actor);
    WakeAround(actor);
}

void World::RemoveActor(Handle<Component> anchor) {
    const auto entry = _actors.find(anchor);
    if (entry == _actors.end()) return;
    Actor& actor = entry->second;

    for (auto& [joint, link] : _links) {
        if (link.own == &actor || link.connected == &actor) Disconnect(link);
    }
    // Must come before the removal, which takes away the bounds that the search uses. Sleepers
    // that leaned on the actor would otherwise hang in the air.
    WakeAround(actor);
    _bullet.removeRigidBody(&actor.Bullet());
    for (const Actor::Part& part : actor.Parts()) _anchorsByCollider.erase(part.collider);
    std::erase(_simulated, &actor);
    _actors.erase(entry);
}

void World::WakeAround(const Actor& actor) {
    if (actor.Parts().empty()) return;
    const btBroadphaseProxy& bounds = *actor.Bullet().getBroadphaseHandle();
    ForEachActor(bounds.m_aabbMin, bounds.m_aabbMax, [](Actor& neighbour) { neighbour.Bullet().activate(); });
}

std::vector<std::pair<SceneObject*, Pose>> World::BeginDrawing(float stepFraction) {
    // From now on Sync and Rebuild do nothing, so poses put into the scene for display are not
    // mistaken for moves.
    _isDrawing = true;
    std::vector<std::pair<SceneObject*, Pose>> poses;
    for (const Actor* actor : _simulated) {
        if (const auto pose = actor->PoseDuringStep(stepFraction)) poses.push_back(*pose);
    }
    for (const Handle<CharacterController>& controller : _controllers) {
        if (!controller) continue;
        SceneObject& object = controller->Owner();
        const Vec3 drawn = object.Position() + controller->DrawOffset();
        Pose pose = object.LocalPose();
        // The offset is added in world space, but the pose is local. With a plain parent at x =
        // 10, a drawn x of 12 becomes 2.
        pose.position = object.Parent() ? object.Parent()->InverseTransformPoint(drawn) : drawn;
        poses.emplace_back(&object, pose);
    }
    return poses;
}

}  // namespace engine::physics
