#pragma once
// Vulpa fought as a careful person fights her: the white kedama she
// releases stomped and lifted, then carried under the place she came out
// at and thrown up into her as she rises or floats (or held where her dash
// runs into it); her dashes, while her touch still kills, and the arc
// bullets she sprays are foreseen and dodged. The bot foresees her moves
// with a copy of her generator, and the bullets by their own motion.
#include "tests/bosses/FightBot.h"

Tactics VulpaTactics(StageRunner& runner);
