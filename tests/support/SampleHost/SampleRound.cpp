/*
 * Shows a round as a full-screen view on a canvas of its own and reports it through the callbacks
 * in `SampleRound`. Score buttons collect moves and points, the finish button asks `confirm`, and
 * a yes starts `finish` with both. A scheduled job then waits for the report, removes the screen
 * and calls `closed`, in that order.
 */
#include "support/SampleHost/SampleRound.h"

#include "Base/Text.h"
#include "Engine/Ui/Canvas.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Game/GameCanvas.h"
#include "Pelto/UI/Helpers/Scalers.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Testing {
namespace {

using namespace Pelto;
using namespace Pelto::UI;

class SampleRoundScreen final : public View {
public:
    explicit SampleRoundScreen(SampleRound round) : _round(std::move(round)) {}

private:
    void Build() override {
        const Ui::Nodes column{
            Theme::Centered(_round.title, Theme::Title),
            Theme::Centered("0", Theme::Display.WithSize(64), &_scoreLabel).Named("RoundScore"),
            Ui::Grid{.gap = Theme::Gap, .children = {ScoreButton(100), ScoreButton(1000)}},
            Theme::Button({.text = "Finish round", .onTap = [this] { AskToFinish(); }}),
        };
        const Ui::Column screen{
            .padding = 32, .gap = Theme::Gutter, .justify = Ui::Justify::Center, .children = column};
        const Engine::ShapeStyle look{.color = PeltoSwatch::BlueDark40, .gradientTo = PeltoSwatch::BlueDark80};
        Ui::Append(Owner(), screen.Fill().Background(look).BlocksTouches().Named("SampleRound"));
    }

    Ui::Node ScoreButton(int points) {
        // The same text labels the button and records the move: 1000 points give "+1,000" for
        // both. A tap on each button leaves two moves and a score of 1,100.
        const std::string move = "+" + Text::Thousands(points);
        const auto score = [this, points, move] {
            _moves.push_back(move);
            _scoreLabel->SetText(Text::Thousands(_score += points));
        };
        return Theme::Button({.text = move, .kind = Theme::ButtonKind::Purchase, .onTap = score});
    }

    void AskToFinish() {
        // The answer may come after the screen has gone, so it holds a handle and checks it
        // instead of relying on `this`.
        _round.confirm([screen = Engine::Handle<SampleRoundScreen>(this)](bool confirmed) {
            if (confirmed && screen) screen->Finish();
        });
    }

    /// The finish starts at the tap, and so is kept at once, though the job that waits for it may have to wait for
    /// another: a run that ends meanwhile must not lose a round that the player finished.
    void Finish() {
        // Taps are turned off before the report starts, so that a second one cannot hand in the
        // same round again.
        Owner().Element()->SetInteractable(false);
        PeltoSDK::Instance().JobRunner().Schedule("finish_sample_round",
            [finished = _round.finish(_moves, {{"score", _score}}), closed = _round.closed,
                screen = Ui::ObjectRef(&Owner())]() -> Task<> {
                // The job works on its own captures, since the screen may be destroyed while it
                // waits, and is destroyed before `closed` runs.
                co_await finished;
                if (screen) screen->Destroy();
                closed();
            });
    }

    SampleRound _round;
    SampleRound::Moves _moves;
    int _score = 0;
    Ui::LabelRef _scoreLabel;
};

} // namespace

void Play(SampleRound round) {
    Ui::Canvas& canvas = LogicalPixelsCanvasScaler::CreateCanvas("SampleRoundCanvas", GameCanvas::SortingOrder - 1);
    canvas.Owner().Add<SampleRoundScreen>(std::move(round));
}

} // namespace Orvak::Testing
