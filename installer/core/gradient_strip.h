#pragma once
// The strip at the wizard's left edge: 161 one-pixel columns from white to silver.
namespace installer {

inline constexpr int kGradientColumns = 161;

// The value of one colour channel in a column 0..160 going from start to end. The step per column
// is kept as a 32-bit float, and the value rounded to the nearest integer, ties to even; so the
// step from 255 to 192 is -0.39375001192..., and column 80 gets 223, not 224.
int gradientChannel(int start, int end, int column);

}  // namespace installer
