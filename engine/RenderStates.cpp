/*
 * Expresses drawing modes as Direct3D state lists sent through a StateSink: colour and blend
 * tables indexed by mode, texture addressing, and the fixed states a new or reset device gets.
 */
#include "engine/RenderStates.h"

const ColourModeStates kColourModeStates[3] = {
    {tss::kArgTexture, tss::kArgDiffuse, tss::kOpModulate},
    {tss::kArgTexture, tss::kArgDiffuse, tss::kOpAdd},
    {tss::kArgDiffuse, tss::kArgDiffuse, tss::kOpSelectArg1},
};

const BlendModeStates kBlendModeStates[3] = {
    {true, rs::kBlendSrcAlpha, rs::kBlendInvSrcAlpha},
    {true, rs::kBlendSrcAlpha, rs::kBlendOne},
    {false, 0, 0},
};

void ApplyColourMode(StateSink& sink, int mode) {
  if (mode < 0 || mode > 2) return;
  const ColourModeStates& states = kColourModeStates[mode];
  sink.SetTextureStageState(0, tss::kColorArg1, states.colorArg1);
  sink.SetTextureStageState(0, tss::kColorArg2, states.colorArg2);
  sink.SetTextureStageState(0, tss::kAlphaOp, states.alphaOp);
}

void ApplyBlendMode(StateSink& sink, int mode) {
  if (mode < 0 || mode > 2) return;
  const BlendModeStates& states = kBlendModeStates[mode];
  // Blending is switched on every call, but the factors are sent only when it is enabled, so mode
  // 2 leaves the old factors in place but unused.
  sink.SetRenderState(rs::kAlphaBlendEnable, states.enabled ? 1 : 0);
  if (states.enabled) {
    sink.SetRenderState(rs::kSrcBlend, states.source);
    sink.SetRenderState(rs::kDestBlend, states.destination);
  }
}

std::uint32_t AddressModeFor(bool wrap, bool mirror) {
  // Without wrap, mirror is ignored: wrap false with mirror true still gives a border.
  if (!wrap) return samp::kBorder;
  return mirror ? samp::kMirror : samp::kWrap;
}

void ApplyAddressing(StateSink& sink, bool wrap, bool mirror) {
  std::uint32_t mode = AddressModeFor(wrap, mirror);
  sink.SetSamplerState(0, samp::kAddressU, mode);
  sink.SetSamplerState(0, samp::kAddressV, mode);
  // Border colour 0 is the transparent black the border shows; wrap modes leave it unchanged.
  if (mode == samp::kBorder) sink.SetSamplerState(0, samp::kBorderColor, 0);
}

// Turns culling, depth and lighting off and alpha test and dither on, makes stage 0's second
// colour argument the diffuse colour, and sets both address axes to wrap.
void ApplyCreationStates(StateSink& sink) {
  sink.SetRenderState(rs::kCullMode, rs::kCullNone);
  sink.SetRenderState(rs::kZEnable, 0);
  sink.SetRenderState(rs::kDitherEnable, 1);
  sink.SetRenderState(rs::kLighting, 0);
  sink.SetRenderState(rs::kAlphaTestEnable, 1);
  sink.SetTextureStageState(0, tss::kColorArg2, tss::kArgDiffuse);
  sink.SetSamplerState(0, samp::kAddressU, samp::kWrap);
  sink.SetSamplerState(0, samp::kAddressV, samp::kWrap);
}
