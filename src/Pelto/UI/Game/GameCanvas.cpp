/*
 * Creates the canvas that carries the game's top bar and works out the screen area left below it.
 * The bar is set up as soon as the component is created, so the SDK instance must be able to
 * supply its controller by then.
 */
#include "Pelto/UI/Game/GameCanvas.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/UI/Game/GameBar.h"
#include "Pelto/UI/Game/GameCanvasController.h"
#include "Pelto/UI/Helpers/Scalers.h"
#include "Pelto/UI/InterfaceConstants.h"

namespace Orvak::Pelto::UI {

GameCanvas& GameCanvas::Create() {
    return LogicalPixelsCanvasScaler::CreateCanvas("GameCanvas", SortingOrder).Owner().Add<GameCanvas>();
}

void GameCanvas::OnCreated() {
    Ui::Create<Game::GameBar>(Owner()).Setup(PeltoSDK::Instance().ResolveGameCanvasController().GameBarController());
}

Rect GameCanvas::SafeArea() {
    Rect area = Engine::Screen::Current().SafeArea();
    // The bar's height is in logical units and the area in pixels: a bar of 50 units at a factor
    // of 3 would take off 150 pixels.
    area.height -= InterfaceConstants::GameBarHeight * LogicalPixelsCanvasScaler::CalculateCanvasScaleFactor();
    return area;
}

} // namespace Orvak::Pelto::UI
