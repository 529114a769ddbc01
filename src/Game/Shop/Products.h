#pragma once

#include <array>
#include <string_view>

namespace Orvak::Velmora {

/// Something that the platform's store sells. The backend credits its gems, and the game adds the rest.
struct Product {
    std::string_view id;
    int gems = 0;
    int coins = 0;
    /// So many of each of the four.
    int boosters = 0;
};

namespace Products {

inline constexpr Product StartingOffer{"dez.odiraduvav.uveraruzuvoz.startingoffer", 300, 2000, 3};

inline constexpr std::array<Product, 6> GemPacks{{
    {"dez.odiraduvav.uveraruzuvoz.80gems", 80},
    {"dez.odiraduvav.uveraruzuvoz.180gems", 180},
    {"dez.odiraduvav.uveraruzuvoz.500gems", 500},
    {"dez.odiraduvav.uveraruzuvoz.1200gems", 1200},
    {"dez.odiraduvav.uveraruzuvoz.2500gems", 2500},
    {"dez.odiraduvav.uveraruzuvoz.6500gems", 6500},
}};

/// Null for an id that the game does not sell.
constexpr const Product* Find(std::string_view id) {
    for (const Product& pack : GemPacks)
        if (pack.id == id) return &pack;
    return id == StartingOffer.id ? &StartingOffer : nullptr;
}

} // namespace Products
} // namespace Orvak::Velmora
