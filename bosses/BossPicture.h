#pragma once
// A boss's pictures: "Img\boss\" + the boss's folder + "\" + name + ".png".
#include <string>

class Drawable;

void BindBossPicture(Drawable& picture, const char* folder, const std::string& name);
