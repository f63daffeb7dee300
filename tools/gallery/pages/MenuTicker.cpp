// The menu as a player sees it with the remote switch on: the withdrawal ticker running (it shows
// nothing while the switch is off) and the activity counting down.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/Stage.h"

namespace {

void Build(const gallery::PageContext&) {
    gallery::OpenScene("Main");
    // The first line comes after 5 s and needs a few more to cross into view.
    for (int step = 0; step < 140; ++step) gallery::Step(0.1f);
}

const bool registered = gallery::RegisterPage({"Main_Ticker", 60, false, {}, Build});

}  // namespace
