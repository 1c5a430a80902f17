/*
 * Computes number times numerator over denominator in 64-bit arithmetic, so the product cannot
 * overflow an int, and rounds half away from zero.
 */
#include "ui/mul_div.h"

namespace ui {

int mulDiv(int number, int numerator, int denominator) {
    long long product = static_cast<long long>(number) * numerator;
    long long den = denominator;
    if (den < 0) {
        product = -product;
        den = -den;
    }
    const long long half = den / 2;
    return static_cast<int>(product >= 0 ? (product + half) / den : (product - half) / den);
}

}  // namespace ui
