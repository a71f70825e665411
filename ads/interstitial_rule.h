#pragma once

namespace outbreak {

// The game's one rule for an interstitial, for every place that asks for one: the video
// network's when its default placement is ready, else the banner network's, shown if it is
// loaded and requested (and shown once it loads) if not. Without the ads facade, nothing.
void AskForInterstitial();

}  // namespace outbreak
