// game/ui/MenuVideo.h
// The menu's request for a rewarded video. The game has no ad facade yet, so no video is ever
// loaded: the request opens the main menu's NO_VIDEO_POPUP, as the facade does without a video.
#pragma once

namespace game {

/// Asks for a rewarded video on behalf of a menu screen (garage, level selection).
void requestRewardedVideo();

}  // namespace game
