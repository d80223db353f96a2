#pragma once
// The kedamas that lie in wait: the orange one hiding in a cloud and the
// drop kedama hanging over the player's way.
// Stand-in: each stays waiting and does nothing.
#include "stage/Actor.h"

class OrangeKedama : public AreaActor {};
class DropKedama : public AreaActor {};
