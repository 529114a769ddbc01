#pragma once

#include "Engine/Ui/Node.h"

/// The decorations of the home screen.
namespace Orvak::Velmora::HomeScenery {

/// The bay, with drifting clouds, gulls and a boat. It fills the screen.
Ui::Node Seaside();
Ui::Node Logo();
/// The cat on its swing, at the top right of its parent.
Ui::Node CatOnBranch();

} // namespace Orvak::Velmora::HomeScenery
