/*
 * Pairs a pointer with the `_life` value read at construction; once the bubble's own value
 * differs, Get returns null.
 */
#include "Game/Tessarin/Bubbles/BubbleRef.h"

#include "Game/Tessarin/Bubbles/Bubble.h"

namespace Orvak::Tessarin {

BubbleRef::BubbleRef(Bubble& bubble) : _bubble(&bubble), _life(bubble._life) {}

Bubble* BubbleRef::Get() const {
    return _bubble->_life == _life ? _bubble : nullptr;
}

bool BubbleRef::IsOnBoard() const {
    return Get() && _bubble->IsOnBoard();
}

} // namespace Orvak::Tessarin
