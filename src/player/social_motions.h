#pragma once

#include "core/types.h"

// What the avatar does with those around it. Each motion checks for itself whether this kind of avatar can do it.
namespace Btn {

void MotionGreetNPC(Handle<NPC> npc);

/// Without a target, everybody near greets back.
void MotionGreet(Handle<NPC> targetNpc = {});

void MotionFollow();
void MotionHug();
void MotionKiss();
void MotionHandshake();

/// Sits down, or stands up again.
void MotionSitDown();

void MotionCrawl();
void MotionSleep();

/// Turns the rag-doll on or off.
void MotionDrunk();

}  // namespace Btn
