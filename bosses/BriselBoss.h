#pragma once
// The Brisel fight; her trigger starts its conversation.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class BriselBoss : public AreaActor {};
