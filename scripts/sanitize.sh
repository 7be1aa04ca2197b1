#!/usr/bin/env bash
# The second pass CI makes: the whole suite built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, then every libFuzzer target
# for a bounded time on a seed corpus drawn from the sample server's data.
# Usage: scripts/sanitize.sh [SECONDS_PER_FUZZER]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds=${1:-60}

./scripts/deps.sh

export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
# The browser engine frees some of its own objects with a mismatched size or
# allocator; that is in the engine's code, not ours, so those two checks are off.
# Leaks at exit are the toolkit's singletons, not faults of a run.
export ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0:alloc_dealloc_mismatch=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Instrumented code runs a few times slower: the harness stretches its waits.
export CANYON_TEST_TIME_SCALE=3

jobs=$(nproc)
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -O1" -DCANYON_SANITIZE=ON -DCANYON_FUZZ=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCANYON_BENCHMARKS=OFF
cmake --build build-asan --parallel "$jobs"
# Most of a screen test's time is spent waiting on replies and timers, so twice
# as many run at once as there are cores. No test is run twice: one that fails
# under load has a fault to find.
ctest --test-dir build-asan --output-on-failure --parallel "$((jobs * 2))" --timeout 900

# Seeds: the sample server's replies and data files, push payloads and a form.
corpus=build-asan/fuzz-corpus
rm -rf "$corpus"
mkdir -p "$corpus/replies" "$corpus/push_payload" "$corpus/multipart_form" "$corpus/request_framer"
for f in tools/sample-server/data/*.json; do
  cp "$f" "$corpus/replies/$(basename "$f")"
  # Lists wrapped the way the content server sends them.
  printf '{"data":%s,"next":1}' "$(cat "$f")" > "$corpus/replies/wrapped-$(basename "$f")"
done
printf '{"errcode":"1"}' > "$corpus/replies/errcode.json"
printf '{"status":"1","msg":"ok","info":{"uid":"20001"}}' > "$corpus/replies/signin.json"
printf '{"aps":{"alert":"新文章"},"aid":"1001"}' > "$corpus/push_payload/aid.json"
printf '{"aps":{"alert":{"title":"通知","body":"正文"}},"url":"https://example.com/"}' > "$corpus/push_payload/url.json"
printf 'multipart/form-data; boundary=XyZ\n--XyZ\r\nContent-Disposition: form-data; name="email"\r\n\r\na@b.cn\r\n--XyZ--\r\n' \
  > "$corpus/multipart_form/form.txt"
printf '\x07GET /index.php?m=Article&a=lists&page=1 HTTP/1.1\r\nHost: x\r\n\r\nPOST /api2/reg/ HTTP/1.1\r\nContent-Length: 5\r\n\r\nhelloPOST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n' \
  > "$corpus/request_framer/requests.txt"

# A kept picture, written as the app writes one, for the key the target checks.
mkdir -p "$corpus/picture_file"
CANYON_FUZZ_SEED="$corpus/picture_file/dot.kept" build-asan/bin/fuzz_picture_file

# Pictures as the image loader gets them: a few of the app's own.
mkdir -p "$corpus/picture_decoder"
find resources/images -name '*.png' -size -8k | head -n 8 | xargs -I{} cp {} "$corpus/picture_decoder/"

# The targets run side by side, one a core; each prints its last lines when done.
fuzz_one() {
  local target=$1 name=${1##*/fuzz_} status=0
  mkdir -p "$corpus/$name"
  "$target" -max_total_time="$fuzz_seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 "$corpus/$name" > "$corpus/$name.log" 2>&1 || status=$?
  echo "fuzzed $name for ${fuzz_seconds}s (exit $status):"
  tail -n "$([ "$status" = 0 ] && echo 12 || echo 80)" "$corpus/$name.log"
  return $status
}
export -f fuzz_one
export corpus fuzz_seconds
# libFuzzer exits non-zero on a crash; xargs then exits non-zero too.
printf '%s\n' build-asan/bin/fuzz_* | xargs -P "$jobs" -I{} bash -c 'fuzz_one "$1"' _ {}
echo "sanitize: suite and fuzzers clean"
