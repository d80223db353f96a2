/*
 * Every query of a plain Controller answers false; inputManager is copied from gInputManager when
 * each object is built.
 */
#include "engine/Controller.h"

InputManager* gInputManager = nullptr;

Controller::Controller() : Task(1, 0), inputManager(gInputManager) {}

bool Controller::IsDown(int) const { return false; }
bool Controller::IsPressed(int) const { return false; }
bool Controller::IsReleased(int) const { return false; }
bool Controller::IsAnyDown() const { return false; }
