/*
 * Turns an animal's skeleton into animation clips by posing it anew for each sampled phase, which
 * runs from 0 to 1 over the clip. Most clips go through Perform, which wraps the posture in a
 * Puppet whose methods turn bones by degrees and move the body by shares of the hip's height.
 * Within a pose the body is moved first and the legs come last, since Place pulls the feet back to
 * fixed spots on the ground while Kick lets them go with the body. Curves made by Eased, Pulse and
 * Wave drive the amounts, and a looping clip multiplies its phase by whole numbers so that its end
 * meets its start.
 */
#include "animals/clips.h"

#include <cmath>

#include "kit/motion.h"
#include "kit/rig.h"

namespace art::animals {
namespace {

/// Moves an animal by its parts, skipping those it lacks. Lengths are shares of the hip's height.
class Puppet {
public:
    // The animal needs at least one leg, and its last one must be a hind leg, since that hip sets
    // the scale here and the pivot in RearUp. The puppet keeps references, so the animal and the
    // posture must outlive it.
    Puppet(const Animal& animal, Posture& posture)
        : _animal(animal),
          _bones(animal.bones),
          _posture(posture),
          _hipHeight(RestPosition(animal.model, _bones.legs.back().hip).y) {}

    const std::vector<Leg>& Legs() const { return _bones.legs; }

    void Body(Vec3 offset, Vec3 turnDeg) {
        _posture.Move(_bones.body, offset * _hipHeight);
        _posture.Turn(_bones.body, turnDeg);
    }

    /// Rises on the hind legs, whose hips stay where they are.
    void RearUp(float degrees) {
        // Turning the body swings the hips away, so the body is then moved back by as much as they
        // shifted. Any Body call has to come first: a later turn of the body would shift the hips
        // again.
        const Vec3 before = _posture.Position(Legs().back().hip);
        _posture.Turn(_bones.body, Vec3(-degrees, 0, 0));
        _posture.Move(_bones.body, before - _posture.Position(Legs().back().hip));
    }

    void Look(Vec3 degrees) {
        _posture.Turn(_bones.neck, degrees * 0.5f);
        _posture.Turn(_bones.head, degrees * 0.5f);
    }

    void Stoop(float degrees) { _posture.Turn(_bones.neck, Vec3(degrees, 0, 0)); }

    void Jaw(float openDeg) {
        // An index of 0 stands for an animal without a jaw; the ears, wings, tail and trunk are
        // lists instead, which are simply empty when lacking.
        if (_bones.jaw != 0) _posture.Turn(_bones.jaw, Vec3(openDeg, 0, 0));
    }

    void Ears(float droopDeg) { Spread(_bones.ears, -droopDeg); }
    void Wings(float raisedDeg) { Spread(_bones.wings, raisedDeg); }

    void CurlTrunk(float degrees) {
        for (const int bone : _bones.trunk) _posture.Turn(bone, Vec3(-degrees, 0, 0));
    }

    /// Sends a wave down the tail and the trunk.
    void Wag(float phase, float degrees) {
        // Each bone lags 0.12 of a cycle behind the one before it, which makes the swing travel.
        // Dividing by the root of the bone count keeps long chains from curling up: with 4 bones,
        // 18 degrees become at most 9 for each. The trunk also rolls a little as it swings.
        for (const std::vector<int>* chain : {&_bones.tail, &_bones.trunk}) {
            for (std::size_t i = 0; i < chain->size(); ++i) {
                const float swing = Wave(phase - 0.12f * i) * degrees / std::sqrt(static_cast<float>(chain->size()));
                _posture.Turn((*chain)[i], Vec3(0, swing, chain == &_bones.trunk ? swing * 0.4f : 0));
            }
        }
    }

    /// Puts a foot `offset` away from where it stands at rest. Call it after the body has moved.
    void Place(const Leg& leg, Vec3 offset = Vec3(0)) {
        // The target is the ankle's rest position plus the offset, whatever the body does, so a
        // planted foot stays put while the body sways above it. `bend` points from near the middle
        // of the leg to the resting knee and tells Reach which way the joint should fold.
        const Vec3 hip = RestPosition(_animal.model, leg.hip), ankle = RestPosition(_animal.model, leg.ankle);
        const Vec3 bend = RestPosition(_animal.model, leg.knee) - glm::mix(hip, ankle, 0.52f);
        _posture.Reach(leg.hip, leg.knee, leg.ankle, ankle + offset * _hipHeight, bend);
    }

    void Stand() {
        for (const Leg& leg : Legs()) Place(leg);
    }

    /// Swings a leg that is off the ground.
    void Kick(const Leg& leg, float forwardDeg, float foldDeg = 0) {
        _posture.Turn(leg.hip, Vec3(-forwardDeg, 0, 0));
        _posture.Turn(leg.knee, Vec3(foldDeg, 0, 0));
    }

private:
    void Spread(const std::vector<int>& pair, float degrees) {
        // The two sides need opposite signs to mirror each other about the z axis. A positive
        // angle raises both, which is why Ears passes its droop negated.
        for (std::size_t i = 0; i < pair.size(); ++i) _posture.Turn(pair[i], Vec3(0, 0, i == 0 ? degrees : -degrees));
    }

    const Animal& _animal;
    const Skeleton& _bones;
    Posture& _posture;
    // Stays declared after `_bones`, because its initial value is read through that reference and
    // members are initialized in the order of their declaration.
    float _hipHeight;
};

Clip Perform(const Animal& animal, float lengthSec, bool loops, const std::function<void(Puppet&, float)>& act) {
    return SampleClip(animal.model, "", lengthSec, loops, [&](Posture& posture, float phase) {
        Puppet puppet(animal, posture);
        act(puppet, phase);
    });
}

/// Back along the ground at an even pace, then forward through the air.
Vec3 Footpath(const Stride& stride, float phase) {
    // Both halves meet at their ends, so the foot never jumps: it slides from +reach to -reach on
    // the ground and swings back to +reach in the air. With 0.6 grounded, phase 0.3 is right under
    // the hip and phase 0.8 is the top of the lift.
    if (phase < stride.grounded) return {0, 0, stride.reach * (1 - 2 * phase / stride.grounded)};
    const float swing = (phase - stride.grounded) / (1 - stride.grounded);
    return {0, stride.lift * std::sin(kPi * swing), -stride.reach * std::cos(kPi * swing)};
}

Clip Travel(const Animal& animal, const Stride& stride, float flapDeg) {
    // A run also serves as the attack of some species, so a clip holds enough cycles to last a swing.
    constexpr float kLeastLengthSec = 0.56f;
    // Rounding up to whole cycles keeps the loop closed. A cycle of 0.25 s gives 0.56 / 0.25 =
    // 2.24, so 3 cycles and a clip of 0.75 s.
    const float cycles = std::ceil(kLeastLengthSec / stride.cycleSec);
    return Perform(animal, stride.cycleSec * cycles, true, [&](Puppet& puppet, float clipPhase) {
        const float phase = glm::fract(clipPhase * cycles);
        const float crouch = stride.reach * stride.reach * 0.28f;
        // The same height is added to the body and to every foot below, so a leap lifts the whole
        // animal without stretching its legs.
        const float air = stride.leap * Pulse(phase, 0.3f, 1);
        const Vec3 sway = stride.sway * Vec3(Wave(phase + 0.6f), Wave(phase + 0.25f), Wave(phase));
        puppet.Body({0, air - crouch + stride.bounce * (Wave(phase * 2 - 0.25f) - 1), 0}, sway);
        puppet.Look(Vec3(stride.nod * Wave(phase * (stride.leap > 0 ? 1 : 2)), 0, 0) - sway * 0.6f);
        puppet.Wag(phase, 16 + stride.sway.y * 1.5f);
        puppet.Ears(9 * Wave(phase * 2));
        puppet.Wings(flapDeg * (1 + 0.6f * Wave(phase * 2)));
        for (std::size_t i = 0; i < puppet.Legs().size(); ++i) {
            // Each leg runs the same path, shifted by its own footfall; fract wraps negative
            // differences, so phase 0.1 with a footfall of 0.5 becomes 0.6. The legs must be in
            // the order of `footfalls`, and there may be no more than its four.
            puppet.Place(puppet.Legs()[i], Footpath(stride, glm::fract(phase - stride.footfalls[i])) + Vec3(0, air, 0));
        }
    });
}

void PassTime(Puppet& puppet, Pastime pastime, float phase) {
    // Stays at 0 until 0.52, just after the glance to both sides in IdleClip has ended, and is
    // back at 0 before the loop restarts. All movements below are scaled by it, so none of them
    // jumps at either end.
    const float busy = Eased(phase, {{0.52f, 0}, {0.64f, 1}, {0.84f, 1}, {0.96f, 0}});
    switch (pastime) {
        case Pastime::Look: puppet.Look(Vec3(-6, 0, 20) * busy); break;
        case Pastime::Graze: puppet.Stoop(busy * (36 + 3 * Wave(phase * 14))); break;
        case Pastime::Sniff: puppet.Look(Vec3(-16 + 3 * Wave(phase * 20), 8 * Wave(phase * 5), 0) * busy); break;
        case Pastime::Peck:
            puppet.Body(Vec3(0), {busy * 22, 0, 0});
            puppet.Stoop(busy * (26 + 16 * Wave(phase * 12)));
            break;
        case Pastime::Yawn:
            puppet.Look({-22 * busy, 0, 0});
            puppet.Jaw(32 * busy);
            puppet.CurlTrunk(16 * busy);
            break;
        case Pastime::Flutter:
            puppet.Wings(busy * (30 + 20 * Wave(phase * 14)));
            puppet.Jaw(16 * busy);
            break;
    }
}

/// `wind` rises as the animal gathers itself, and `strike` as the blow lands.
void Strike(Puppet& puppet, Attack attack, float wind, float strike) {
    const float effort = std::min(1.0f, wind + strike);
    bool frontFeetUp = false;
    switch (attack) {
        case Attack::Swipe:
        case Attack::Rear:
            // Comes before RearUp, which takes the hips where this leaves them as its pivot. Only
            // the swipe twists, from 16 degrees one way to 16 the other as `wind` gives way to
            // `strike`.
            puppet.Body({0, -0.05f * effort, 0.2f * strike},
                        {0, attack == Attack::Swipe ? 16 * (wind - strike) : 0, 0});
            puppet.RearUp(42 * wind + 16 * strike);
            puppet.Look({20 * effort, 0, 0});
            frontFeetUp = true;
            break;
        case Attack::Pounce:
            puppet.Body({0, -0.25f * wind, 0.45f * strike - 0.2f * wind}, {8 * wind, 0, 0});
            puppet.RearUp(24 * strike);
            puppet.Look({18 * strike - 10 * wind, 0, 0});
            frontFeetUp = strike > wind;
            break;
        case Attack::Butt:
            puppet.Body({0, -0.14f * effort, 0.4f * strike - 0.25f * wind}, {9 * wind + 3 * strike, 0, 0});
            puppet.Look({42 * wind + 22 * strike, 0, 0});
            break;
        case Attack::Bite:
            puppet.Body({0, -0.08f * effort, 0.4f * strike - 0.2f * wind}, {-6 * wind, 0, 0});
            puppet.Look({-34 * wind + 8 * strike, 0, 0});
            break;
        case Attack::Peck:
            puppet.Body({0, -0.08f * effort, 0.3f * strike}, {30 * strike - 16 * wind, 0, 0});
            puppet.Stoop(30 * strike - 18 * wind);
            break;
        case Attack::Slap: puppet.Body({0, 0, 0.5f * strike}, {14 * strike, 40 * wind - 50 * strike, 0}); break;
        case Attack::Trumpet:
            puppet.Body({0, -0.06f * effort, 0.15f * strike}, Vec3(0));
            puppet.RearUp(22 * wind);
            puppet.Look({14 * strike - 18 * wind, 0, 0});
            puppet.CurlTrunk(30 * wind + 9 * strike);
            frontFeetUp = wind > strike;
            break;
    }
    puppet.Jaw(45 * wind);
    puppet.Wings(70 * effort);
    puppet.Ears(14 * effort);
    for (const Leg& leg : puppet.Legs()) {
        // Hind feet stay planted in every attack. Front feet are swung freely only while the
        // attack has them up: a pounce lifts them once `strike` exceeds `wind`, a trumpet for as
        // long as `wind` is the greater.
        if (!leg.front || !frontFeetUp) {
            puppet.Place(leg);
        } else if (attack == Attack::Swipe) {
            puppet.Kick(leg, leg.side > 0 ? 85 * wind + 45 * strike : 30 * effort, 20 * wind);
        } else {
            puppet.Kick(leg, 40 * wind + 60 * strike, 75 * wind);
        }
    }
}

}  // namespace

Clip IdleClip(const Animal& animal, const Manner& manner) {
    return Perform(animal, 5, true, [&](Puppet& puppet, float phase) {
        puppet.Body({0, 0.012f * (Wave(phase * 3) - 1), 0}, {0, 0, 1.2f * Wave(phase)});
        puppet.Look({2 * Wave(phase * 3),
                     Eased(phase, {{0.04f, 0}, {0.12f, 24}, {0.22f, 24}, {0.32f, -20}, {0.42f, -20}, {0.5f, 0}}), 0});
        puppet.Wag(phase * 4, 18);
        puppet.Ears(20 * (Pulse(phase, 0.15f, 0.2f) + Pulse(phase, 0.45f, 0.5f)));
        PassTime(puppet, manner.pastime, phase);
        puppet.Stand();
    });
}

Clip WalkClip(const Animal& animal, const Manner& manner) { return Travel(animal, manner.walk, 8); }

Clip RunClip(const Animal& animal, const Manner& manner) { return Travel(animal, manner.run, 36); }

Clip AttackClip(const Animal& animal, const Manner& manner) {
    return Perform(animal, 0.66f, false, [&](Puppet& puppet, float phase) {
        // The windup fades over the same stretch, 0.26 to 0.46, in which the blow builds, so one
        // flows into the other. The blow is at its full about 0.3 s into the clip, and both end at
        // 0 to return the animal to rest.
        Strike(puppet, manner.attack, Eased(phase, {{0, 0}, {0.26f, 1}, {0.46f, 0}}),
               Eased(phase, {{0.26f, 0}, {0.46f, 1}, {0.6f, 1}, {1, 0}}));
        puppet.Wag(phase * 2, 30 * Pulse(phase, 0, 1));
    });
}

Clip FallClip(const Animal& animal, const Manner&) {
    const float hipHeight = RestPosition(animal.model, animal.bones.legs.back().hip).y;
    // A flat animal cannot lie on its side, so it ends up on its back.
    const Vec3 size = animal.torso.Size();
    const bool flat = size.x > size.y * 1.25f;
    // The distance the torso's centre must sink to lie at half its new height, which is its width
    // when on its side. A torso 0.4 wide and 0.5 high with its centre at 0.45 sinks 0.25.
    // Puppet::Body multiplies by the hip's height, hence the division.
    const float drop = (animal.torso.Center().y - (flat ? size.y : size.x) / 2) / hipHeight;
    return Perform(animal, 1, false, [&](Puppet& puppet, float phase) {
        const float reel = Pulse(phase, 0, 0.45f);
        // Falling back to 0.9 before settling at 1 gives a small bounce after the landing.
        const float down = Eased(phase, {{0.2f, 0}, {0.58f, 1}, {0.7f, 0.9f}, {0.82f, 1}});
        puppet.Body({0, 0.2f * reel + (flat ? Pulse(down, 0, 1) : 0) - drop * down * down, -0.15f * reel},
                    {-14 * reel, 0, (flat ? 180 : 90) * down});
        puppet.Look({-24 * reel + (flat ? 30 : 10) * down, 0, -14 * down});
        puppet.Jaw(20 * down);
        puppet.Ears(25 * down);
        puppet.Wings(60 * reel);
        for (const Leg& leg : puppet.Legs()) {
            const float twitch = 16 * Wave(phase * 4 + leg.side / 4) * Pulse(phase, 0.4f, 1);
            puppet.Kick(leg, (leg.front ? 18 : -18) * down + 10 * leg.side * down + twitch);
        }
    });
}

Clip FlinchClip(const Animal& animal, const Manner&) {
    return Perform(animal, 0.6f, false, [](Puppet& puppet, float phase) {
        const float hurt = Eased(phase, {{0, 0}, {0.18f, 1}, {0.45f, 0.8f}, {1, 0}});
        puppet.Body(Vec3(0, -0.18f, -0.25f) * hurt, Vec3(-7, 0, 5) * hurt);
        puppet.Look(Vec3(-18, 22 * Wave(phase * 3), 0) * hurt);
        puppet.Ears(35 * hurt);
        puppet.Jaw(22 * hurt);
        puppet.Stand();
    });
}

Clip JumpClip(const Animal& animal, const Manner& manner) {
    const Stride& run = manner.run;
    return Perform(animal, 0.8f, false, [&](Puppet& puppet, float phase) {
        const float stretch = Eased(phase, {{0, 0}, {0.2f, 1}, {0.7f, 1}, {1, 0}});
        puppet.Body({0, run.leap * stretch, 0}, {(run.sway.x * 2 - 6) * Wave(phase), 0, run.sway.z * Wave(phase * 2)});
        puppet.Look({10 * Wave(phase), 0, 0});
        puppet.Wings(stretch * (60 + 25 * Wave(phase * 5)));
        puppet.Ears(-18 * Wave(phase));
        for (const Leg& leg : puppet.Legs())
            puppet.Kick(leg, (leg.front ? 115 : -95) * run.reach * stretch, leg.front ? 45 * stretch : 0);
    });
}

Clip HideClip(const Animal& animal, const Manner&) {
    const Skeleton& bones = animal.bones;
    const Vec3 center = animal.torso.Center();
    return SampleClip(animal.model, "", 1, false, [&](Posture& posture, float phase) {
        const float hidden = Eased(phase, {{0, 0}, {0.15f, 1}, {0.75f, 1}, {1, 0}});
        const auto withdraw = [&](int bone, int tip, float share) {
            // Works on the posture directly, so these are model lengths and not shares of the
            // hip's height. The bone moves by a share of the way from `tip` to the torso's centre:
            // at 0.7, a head 0.5 away ends up 0.15 from it. The animal must have a tail, whose
            // first bone is read below.
            posture.Move(bone, (center - RestPosition(animal.model, tip)) * share * hidden);
        };
        posture.Move(bones.body, {0, -animal.torso.min.y * hidden, 0});
        posture.Turn(bones.body, Vec3(0, 0, 6 * Wave(phase * 4) * hidden));
        withdraw(bones.neck, bones.head, 0.7f);
        withdraw(bones.tail.front(), bones.tail.front(), 0.7f);
        for (const Leg& leg : bones.legs) withdraw(leg.hip, leg.ankle, 0.6f);
    });
}

Clip FlyClip(const Animal& animal, const Manner&) {
    return SampleClip(animal.model, "", 0.6f, true, [&](Posture& posture, float phase) {
        Puppet puppet(animal, posture);
        puppet.Body({0, 1.8f - 0.25f * Wave(phase * 2), 0}, {22, 0, 0});
        puppet.Look({-26, 0, 0});
        for (const Leg& leg : puppet.Legs()) puppet.Kick(leg, -50);
        for (const float side : {1.0f, -1.0f}) {
            const int wing = animal.bones.wings[side > 0 ? 0 : 1];
            // The first turn unfolds the wing from the flank and the second adds the beat, from
            // -30 to 60 degrees, so they can't be swapped. It needs both wings, the one on the
            // positive side first.
            posture.Turn(wing, Vec3(0, -85, 80) * side);
            posture.Turn(wing, Vec3(0, 0, side * (15 + 45 * Wave(phase * 2))));
        }
    });
}

}  // namespace art::animals
