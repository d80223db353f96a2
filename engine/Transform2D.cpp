/*
 * Implements the affine setters, matrix composition and sprite transformation, with the
 * channel-wise colour product that both Combine and Apply use.
 */
#include "engine/Transform2D.h"

#include "engine/SinTable.h"
#include "engine/Sprite.h"

std::uint32_t ModulateColor(std::uint32_t a, std::uint32_t b) {
  if (a == 0xFFFFFFFF) return b;
  if (b == 0xFFFFFFFF) return a;
  std::uint32_t result = 0;
  // Each byte is multiplied on its own, e.g. 0x80 x 0x80 = 0x4000, and >> 8 gives 0x40; two bytes
  // give at most 0xFE01, so the shift never spills into the next channel.
  for (int shift = 0; shift < 32; shift += 8) result |= ((a >> shift & 0xFF) * (b >> shift & 0xFF) >> 8) << shift;
  return result;
}

void Transform2D::SetScale(float sx, float sy, float cx, float cy) {
  m00 = sx;
  m01 = 0.0f;
  // Chosen so (cx, cy) maps to itself: sx cx + (1 - sx) cx = cx.
  m02 = (1.0f - sx) * cx;
  m10 = 0.0f;
  m11 = sy;
  m12 = (1.0f - sy) * cy;
}

void Transform2D::SetTranslation(float tx, float ty) {
  m00 = 1.0f;
  m01 = 0.0f;
  m02 = tx;
  m10 = 0.0f;
  m11 = 1.0f;
  m12 = ty;
}

void Transform2D::SetRotation(int angle, float cx, float cy) {
  float cos = gSinTable->Cos(angle);
  float sin = gSinTable->Sin(angle);
  m00 = cos;
  m01 = -sin;
  // These translation terms keep (cx, cy) fixed: cos cx - sin cy + m02 = cx, and sin cx + cos cy +
  // m12 = cy.
  m02 = (1.0f - cos) * cx + sin * cy;
  m10 = sin;
  m11 = cos;
  m12 = cy - (sin * cx + cos * cy);
}

Transform2D& Transform2D::Combine(Transform2D& out, const Transform2D& o) const {
  // The product is built in a local first, so out may be this or other without corrupting the
  // inputs.
  Transform2D product;
  product.m00 = m00 * o.m00 + m01 * o.m10;
  product.m01 = m00 * o.m01 + m01 * o.m11;
  product.m02 = m00 * o.m02 + m01 * o.m12 + m02;
  product.m10 = m10 * o.m00 + m11 * o.m10;
  product.m11 = m10 * o.m01 + m11 * o.m11;
  product.m12 = m10 * o.m02 + m11 * o.m12 + m12;
  product.colour = ModulateColor(colour, o.colour);
  out = product;
  return out;
}

Sprite& Transform2D::Apply(Sprite& out, const Sprite& sprite) const {
  // The same local step lets out be the input sprite, which ApplyInPlace relies on.
  Sprite result;
  for (int i = 0; i < Sprite::kCorners; ++i) {
    float x = sprite.cornerX[i];
    float y = sprite.cornerY[i];
    result.cornerX[i] = m00 * x + m01 * y + m02;
    result.cornerY[i] = m10 * x + m11 * y + m12;
    result.cornerColor[i] = ModulateColor(colour, sprite.cornerColor[i]);
    result.cornerDepth[i] = sprite.cornerDepth[i];
  }
  result.texRect = sprite.texRect;
  out.CopyFrom(result);
  return out;
}

void Transform2D::ApplyInPlace(Sprite& sprite) const { Apply(sprite, sprite); }
