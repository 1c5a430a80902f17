#pragma once
// Scaling of design values to the screen's pixels per inch.

namespace ui {

// number * numerator / denominator, rounded half away from zero, as the system's MulDiv
// rounds: 537 * 96 / 120 = 429.6 gives 430, 13 * 144 / 96 = 19.5 gives 20.
int mulDiv(int number, int numerator, int denominator);

}  // namespace ui
