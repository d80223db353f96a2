#pragma once
// The boss actors and the Duskel scene trigger that area maps place.
// Stand-ins until their classes take their places with the same names and
// constructor arguments (each class then leaves this file): they stay
// waiting and do nothing.
#include "stage/Actor.h"

class GourdleMini : public AreaActor {
 public:
  explicit GourdleMini(int released) : released(released) {}
  int released;
};

class FrimlaBoss : public AreaActor {};
class VistelBoss : public AreaActor {};
class GourdleBoss : public AreaActor {};
class BriselBoss : public AreaActor {};
class GhisaBoss : public AreaActor {};
class SelunaiBoss : public AreaActor {};
class FrogThroat : public AreaActor {};
class MondriBoss : public AreaActor {};
class TarpoBoss : public AreaActor {};
class GatrunBoss : public AreaActor {};
class VulpaBoss : public AreaActor {};
class ChronelBoss : public AreaActor {};
class HopsaBoss : public AreaActor {};
class VarnelBoss : public AreaActor {};
class MedrelBoss : public AreaActor {};
class PyrellArena : public AreaActor {};
class SabrelBoss : public AreaActor {};
class MedrelBottle : public AreaActor {};
class TrillevoBoss : public AreaActor {};
class QuentaBoss : public AreaActor {};
// Derives from the root directly.
class DuskelSceneTrigger : public Actor {};
