#pragma once

namespace Orvak::Tessarin {

/// The charge that destruction waves build up, from 0 to 1.
class EnergyOrb final {
public:
    [[nodiscard]] float FillLevel() const { return _fillLevel; }
    [[nodiscard]] bool IsFull() const { return _fillLevel >= 1; }

    void Fill(double amount);
    void Empty() { _fillLevel = 0; }

private:
    float _fillLevel = 0;
};

} // namespace Orvak::Tessarin
