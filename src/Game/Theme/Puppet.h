#pragma once

#include "Engine/Ui/Ui.h"

/// Characters made of pictures that share one rectangle, each turning about its own joint.
namespace Orvak::Velmora::Puppet {

/// Fills its parent.
Ui::Node Layer(std::string_view picture, Ui::ImageRef* ref = nullptr);

/// A layer that now and then shows its picture with "Blink" after the name, unless it has been given another picture.
Ui::Node BlinkingLayer(std::string_view picture, Ui::ImageRef* ref = nullptr);

/// The fox, who waves and wags its tail.
Ui::Node WavingFox(float width);

} // namespace Orvak::Velmora::Puppet
