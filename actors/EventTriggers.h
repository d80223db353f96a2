#pragma once
// The actors that start special event scenes when they come into view: two
// conversations, the flying stage and the darkness encounter.
// Stand-in: each stays waiting and does nothing.
#include "stage/Actor.h"

class BriselSceneTrigger : public AreaActor {};
class SelunaiSceneTrigger : public AreaActor {};
// These two derive from the root directly.
class OviStageTrigger : public Actor {};
class DuskelSceneTrigger : public Actor {};
