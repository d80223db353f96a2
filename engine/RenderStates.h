#pragma once
// The device states that drawing chooses, and the choices themselves.
//
// The numbers are Direct3D 9's own (the Win32 device passes them through
// unchanged and checks them against the SDK headers at compile time), so
// portable code can choose states without a Windows header, and a recording
// StateSink can show in a test exactly what the device would be told.
#include <cstdint>

namespace rs {  // render states and their values
constexpr std::uint32_t kZEnable = 7;
constexpr std::uint32_t kAlphaTestEnable = 15;
constexpr std::uint32_t kSrcBlend = 19;
constexpr std::uint32_t kDestBlend = 20;
constexpr std::uint32_t kCullMode = 22;
constexpr std::uint32_t kDitherEnable = 26;
constexpr std::uint32_t kAlphaBlendEnable = 27;
constexpr std::uint32_t kLighting = 137;

constexpr std::uint32_t kCullNone = 1;
constexpr std::uint32_t kBlendOne = 2;
constexpr std::uint32_t kBlendSrcAlpha = 5;
constexpr std::uint32_t kBlendInvSrcAlpha = 6;
}  // namespace rs

namespace tss {  // texture stage states and their values
constexpr std::uint32_t kColorOp = 1;
constexpr std::uint32_t kColorArg1 = 2;
constexpr std::uint32_t kColorArg2 = 3;
constexpr std::uint32_t kAlphaOp = 4;

constexpr std::uint32_t kArgDiffuse = 0;
constexpr std::uint32_t kArgTexture = 2;
constexpr std::uint32_t kOpSelectArg1 = 2;
constexpr std::uint32_t kOpModulate = 4;
constexpr std::uint32_t kOpAdd = 7;
}  // namespace tss

namespace samp {  // sampler states and their values
constexpr std::uint32_t kAddressU = 1;
constexpr std::uint32_t kAddressV = 2;
constexpr std::uint32_t kBorderColor = 4;

constexpr std::uint32_t kWrap = 1;
constexpr std::uint32_t kMirror = 2;
constexpr std::uint32_t kBorder = 4;
}  // namespace samp

// Receives state changes: the device itself, or a recorder in tests.
class StateSink {
 public:
  virtual ~StateSink() = default;
  virtual void SetRenderState(std::uint32_t state, std::uint32_t value) = 0;
  virtual void SetTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value) = 0;
  virtual void SetSamplerState(std::uint32_t sampler, std::uint32_t type, std::uint32_t value) = 0;
};

// Texture stage 0 for a colour mode. The colour operation stays modulate.
struct ColourModeStates {
  std::uint32_t colorArg1;
  std::uint32_t colorArg2;
  std::uint32_t alphaOp;
};
// 0: texture x colour, alphas multiplied; 1: texture x colour, alphas added;
// 2: the vertex colour in the shape of the texture's alpha.
extern const ColourModeStates kColourModeStates[3];

// Blending for a blend mode: 0 transparency, 1 additive, 2 opaque.
struct BlendModeStates {
  bool enabled;
  std::uint32_t source;
  std::uint32_t destination;
};
extern const BlendModeStates kBlendModeStates[3];

// Modes outside 0..2 leave the states as the previous draw left them.
void ApplyColourMode(StateSink& sink, int mode);
void ApplyBlendMode(StateSink& sink, int mode);
// Wrap and mirror: mirrored repeats; wrap alone: repeats; neither: a
// transparent black border.
std::uint32_t AddressModeFor(bool wrap, bool mirror);
void ApplyAddressing(StateSink& sink, bool wrap, bool mirror);
// The states a new (or reset) device gets once.
void ApplyCreationStates(StateSink& sink);
