#include "emulator5250/engine/self_check.h"

namespace keswin::tn5250 {

bool Modulus10Valid(std::span<const std::uint8_t> cells) {
    if (cells.empty()) return true;
    const int check = CheckDigitOf(cells.back());
    int sum = 0;
    bool doubled = true;
    for (std::size_t i = cells.size() - 1; i-- > 0;) {
        const int v = CheckDigitOf(cells[i]) * (doubled ? 2 : 1);
        sum += v % 10 + (v / 10) % 10 + v / 100;
        doubled = !doubled;
    }
    return (10 - sum % 10) % 10 == check;
}

bool Modulus11Valid(std::span<const std::uint8_t> cells) {
    if (cells.empty()) return true;
    const int check = CheckDigitOf(cells.back());
    int sum = 0;
    int weight = 2;
    for (std::size_t i = cells.size() - 1; i-- > 0;) {
        sum += weight * CheckDigitOf(cells[i]);
        weight = weight == 7 ? 2 : weight + 1;
    }
    const int d = sum % 11;
    return d == 0 ? check == 0 : check == 11 - d;
}

}  // namespace keswin::tn5250
