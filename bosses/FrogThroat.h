#pragma once
// The throat that ends the Brisel stage once struck often enough.
// Stand-in: it stays waiting and does nothing.
#include "stage/Actor.h"

class FrogThroat : public AreaActor {};
