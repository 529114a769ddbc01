/*
 * Describes the sample host as a title and two hooks. One lays the fixture's files over the
 * program's resources; the other switches on leagues and betting, installs the store, league and
 * duel plug-ins, and registers the same scenes that Velmora uses.
 */
#include "support/SampleHost/SampleHost.h"

#include "Base/Dynamic.h"
#include "Base/Files.h"
#include "Engine/Resources/Resources.h"
#include "Pelto/Core/PeltoConfig.h"
#include "support/SampleHost/SampleDuels.h"
#include "support/SampleHost/SampleLeagues.h"
#include "support/SampleHost/SampleStore.h"

namespace Orvak::Testing {
namespace {

void Prepare() {
    Engine::Resources::AddOverlay(Files::ProgramFolder() / "fixtures" / "SampleHost");
}

void Start() {
    Pelto::PeltoConfig::Override({{"gameSupportsLeagues", "1"}, {"gameSupportsBetting", "1"}});
    InstallSampleStore();
    InstallSampleLeagues();
    InstallSampleDuels();
    Velmora::RegisterScenes();
}

} // namespace

App::Host SampleHost() {
    return {.title = "Pelto Sample Host", .prepare = Prepare, .start = Start};
}

} // namespace Orvak::Testing
