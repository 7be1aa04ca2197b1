# Hosts, keys and ids the app talks to. Placeholders of the right form; real
# values are given at configure time (-DCANYON_...=...). Never logged.

# Server roles: bare host names (a port may follow after ":").
set(CANYON_CONTENT_HOST "content.canyon-guide.example" CACHE STRING "Content API host")
set(CANYON_ACCOUNT_HOST "account.canyon-guide.example" CACHE STRING "Account server host")
set(CANYON_FORUM_HOST "forum.canyon-guide.example" CACHE STRING "Forum server host")
set(CANYON_AVATAR_HOST "avatar.canyon-guide.example" CACHE STRING "Avatar host")
set(CANYON_ITEMDB_HOST "items.canyon-guide.example" CACHE STRING "Item database host")
set(CANYON_QQ_AVATAR_HOST "qqavatar.canyon-guide.example" CACHE STRING "QQ avatar picture service host")
# Game pictures: scheme and host, no trailing "/".
set(CANYON_IMAGE_HOST "http://img.canyon-guide.example" CACHE STRING "Game picture base address")
# Live-stream sites, in menu order.
set(CANYON_LIVE_HOST_1 "live1.canyon-guide.example" CACHE STRING "First live-stream site host")
set(CANYON_LIVE_HOST_2 "live2.canyon-guide.example" CACHE STRING "Second live-stream site host")
set(CANYON_LIVE_HOST_3 "live3.canyon-guide.example" CACHE STRING "Third live-stream site host")

# Account request signing: a 22-character text.
set(CANYON_SIGNING_KEY "0123456789abcdefghijkl" CACHE STRING "22-character request signing key")
set(CANYON_APP_STORE_URL "https://store.canyon-guide.example/app/id000000000" CACHE STRING "Store page")
set(CANYON_BUNDLE_ID "com.example.canyonguide" CACHE STRING "App bundle identifier")

# Hosted services.
set(CANYON_SHARED_APP_KEY "0123456789abcdef01234567" CACHE STRING "Shared app key: 24 lower-case hex digits")
set(CANYON_QQ_APP_ID "1000000000" CACHE STRING "QQ app id: 10 digits")
set(CANYON_QQ_APP_KEY "AbCdEf0123456789" CACHE STRING "QQ app key: 16 letters and digits")
# The address scheme the app is opened with: its QQ handler's, "tencent" and
# the QQ app id. The desktop entry registers it.
set(CANYON_OPEN_URL_SCHEME "tencent${CANYON_QQ_APP_ID}")
set(CANYON_COMMENT_APP_ID "canyonapp" CACHE STRING "Comment-service app id: 9 letters")
set(CANYON_COMMENT_APP_KEY "0123456789abcdef0123456789abcdef" CACHE STRING "Comment-service app key: 32 lower-case hex")
set(CANYON_COMMENT_REDIRECT "http://www.canyon-guide.example" CACHE STRING "Comment-service redirect address")
set(CANYON_COMMENT_TOKEN "AbCdEfGhIjKlMnOpQrStUvWxYz0123456789-_AbCdE" CACHE STRING "Comment-service anonymous token: 43 URL-safe Base64")
set(CANYON_AD_PLACE_ID "1000000000000000" CACHE STRING "Ad network banner place id")
set(CANYON_AD_PUBLISHER_ID "canyonpub0000001" CACHE STRING "Ad network publisher id")
set(CANYON_LAUNCH_AD_ID "611" CACHE STRING "Launch ad id")
set(CANYON_CAROUSEL_AD_ID "887" CACHE STRING "Carousel ad id")

# Texts shown in the app.
set(CANYON_APP_DISPLAY_NAME "峡谷指南" CACHE STRING "App display name")
set(CANYON_WEB_DOMAIN "www.canyon-guide.example" CACHE STRING "Maker's web domain in the share text")
set(CANYON_PUBLIC_ACCOUNT "峡谷指南" CACHE STRING "Maker's public-account name")
set(CANYON_PLAYER_GROUP "100000000" CACHE STRING "Players' chat-group number")
set(CANYON_BOARD_BANNER "加入手游体力互赠群: 200000000, 每天互送体力" CACHE STRING "Player board banner line")
set(CANYON_POST_GAME_NAME "休闲消除" CACHE STRING "Game name sent with a board post")
set(CANYON_EDIT_GAME_NAME "休闲跑酷" CACHE STRING "Game name sent with a board edit")

configure_file(${CMAKE_SOURCE_DIR}/cmake/AppSettings.h.in ${CMAKE_BINARY_DIR}/generated/AppSettings.h @ONLY)
