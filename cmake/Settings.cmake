# Hosts, keys and ids the app talks to. Placeholders of the right form; real
# values are given at configure time (-DCANYON_...=...). Never logged.
set(CANYON_CONTENT_HOST "content.canyon-guide.example" CACHE STRING "Content API host")
set(CANYON_ACCOUNT_HOST "account.canyon-guide.example" CACHE STRING "Account server host")
set(CANYON_FORUM_HOST "forum.canyon-guide.example" CACHE STRING "Forum server host")
set(CANYON_AVATAR_HOST "avatar.canyon-guide.example" CACHE STRING "Avatar host")
set(CANYON_IMAGE_HOST "img.canyon-guide.example" CACHE STRING "Game picture host")
set(CANYON_ITEMDB_HOST "items.canyon-guide.example" CACHE STRING "Item database host")
set(CANYON_SIGNING_KEY "0123456789abcdefghijkl" CACHE STRING "22-character request signing key")
set(CANYON_APP_STORE_URL "https://store.canyon-guide.example/app/id000000000" CACHE STRING "Store page")
configure_file(${CMAKE_SOURCE_DIR}/cmake/AppSettings.h.in ${CMAKE_BINARY_DIR}/generated/AppSettings.h @ONLY)
