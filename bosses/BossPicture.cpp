/*
 * Binds the texture loaded for the path built from folder and name.
 */
#include "bosses/BossPicture.h"

#include "engine/Drawable.h"
#include "engine/TextureManager.h"

void BindBossPicture(Drawable& picture, const char* folder, const std::string& name) {
  picture.SetTexture(gTextureManager->Get(std::string("Img\\boss\\") + folder + "\\" + name + ".png"), 0, 0);
}
