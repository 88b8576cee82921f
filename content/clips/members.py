"""The members that the game finds by name in each clip, so that an edit that renames or drops one fails the
build instead of the screen. Paths run through named members; unnamed groups between them do not count."""

MEMBERS = {
    "SprMainMenu": [
        "splashLayer/noticeBox/notice",
        "splashLayer/noticeBox/startButton",
        "splashLayer/version",
        "splashLayer/loadingBar/progressBar",
        "splashLayer/loadingBar/statusText",
        "uiLayer",
    ],
    "SprNoticeMenu": ["message", "bg"],
    "SprSystemMenuButton": ["button"],
    "SprSkipIntroButton": ["button"],
}
