#!/bin/bash
# Builds the fuzzing programs, makes their seeds with the game's own code, and runs each for the seconds given (600 by
# default), all at once, one process each. Each grows its corpus in build/fuzz/corpus. An input that crashes, leaks,
# runs too long or holds too much is kept in $FINDINGS (build/fuzz/findings by default), and the run fails. Each
# program stops at the first such input, or, with KEEP_GOING=1, goes on looking for more until its time is up.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
build=$PWD/build/fuzz
findings=$(realpath -m "${FINDINGS:-$build/findings}")

[[ -f $build/build.ninja ]] || cmake --preset fuzz >/dev/null
if ! built=$(cmake --build --preset fuzz --parallel 4 2>&1); then
    echo "$built"
    exit 1
fi
rm -rf "$build/seeds"
"$build/bin/fuzz-seeds" "$build/seeds"
mkdir -p "$findings"
start=$(mktemp)
trap 'rm -f "$start"' EXIT

# The game must start within a few seconds with a file of some megabytes, whatever it holds. A release build reads the
# costliest two megabytes found in a tenth of a second, and the sanitizers and the fuzzer's tracing make that some
# twenty times as long, more on a busy machine: so two megabytes are given two seconds, or three, as the fuzzer looks
# at the clock once a second. Work out of proportion to the bytes takes far longer. Each program checks the bound on the
# heap itself, input by input, as the fuzzer's own limits on memory see only the whole process, which holds the corpus
# too: they stay as a backstop.
limits=(-max_len=2097152 -timeout=2 -rss_limit_mb=3072 -malloc_limit_mb=64)
# Short stacks of where each block was had keep the allocator's own cost down.
export ASAN_OPTIONS=quarantine_size_mb=64:malloc_context_size=4
if [[ ${KEEP_GOING:-0} == 1 ]]; then
    limits+=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
fi

names=()
pids=()
for pair in page-reader:page kept-changes:kept save-file:save; do
    name=${pair%:*}
    seeds=${pair#*:}
    dictionary=()
    [[ $seeds == kept ]] || dictionary=(-dict="$PWD/tests/fuzz/page.dict")
    # Inputs that once broke a rule stay among the seeds.
    regressions=()
    [[ -d tests/fuzz/found/$name ]] && regressions=("$PWD/tests/fuzz/found/$name")
    mkdir -p "$build/corpus/$name"
    "$build/bin/fuzz-$name" "${limits[@]}" "${dictionary[@]}" -max_total_time="$seconds" -close_fd_mask=2 \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" "$build/corpus/$name" "$build/seeds/$seeds" \
        "${regressions[@]}" >"$build/$name.log" 2>&1 &
    names+=("$name")
    pids+=($!)
done

status=0
for index in "${!pids[@]}"; do
    name=${names[index]}
    wait "${pids[index]}" && stopped=0 || stopped=1
    found=$(find "$findings" -name "$name-*" -newer "$start" | sort)
    if ((stopped == 0)) && [[ -z $found ]]; then
        runs=$(grep -oE '^#[0-9]+|stat::number_of_executed_units: [0-9]+' "$build/$name.log" | tail -n 1)
        echo "fuzz-$name found nothing in ${runs//[^0-9]/} inputs over $seconds s"
    else
        status=1
        echo "fuzz-$name failed; its log is $build/$name.log:"
        grep -E 'What must hold|ERROR|SUMMARY' "$build/$name.log" | sort | uniq -c | head -n 20 || true
        echo "$found"
    fi
done
exit $status
