#!/usr/bin/env bash
# Measures the live game under a virtual X server with SDL's dummy audio: the time from
# process start to the first presented frames, the CPU use while it idles at the title for
# 20 seconds, and the peak resident memory.
#   bench/app/measure_live.sh [build-dir]
set -euo pipefail
build=${1:-build}
game="$build/game/nightlark"
probe="$build/bench/app/libnl_first_frame_probe.so"
idle_seconds=${IDLE_SECONDS:-20}
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
[ -f "$probe" ] || { echo "no $probe: build the nl_first_frame_probe target" >&2; exit 1; }

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat > "$inner" <<INNER
#!/usr/bin/env bash
export SDL_AUDIODRIVER=dummy LD_PRELOAD="$(realpath "$probe")"
export NL_PROBE_START_NS=\$(date +%s%N)
"$(realpath "$game")" 2> "$inner.log" &
pid=\$!
sleep 2
read -r -a stat < /proc/\$pid/stat
before=\$((stat[13] + stat[14]))
sleep $idle_seconds
read -r -a stat < /proc/\$pid/stat
after=\$((stat[13] + stat[14]))
peak=\$(awk '/VmHWM/ {print \$2}' /proc/\$pid/status)
kill -TERM \$pid 2>/dev/null || true
wait \$pid 2>/dev/null || true
ticks=\$(getconf CLK_TCK)
cat "$inner.log"
awk -v d=\$((after - before)) -v t=\$ticks -v s=$idle_seconds \
    'BEGIN { printf "idle cpu %.2f %% of one core over %d s\n", 100 * d / t / s, s }'
echo "peak resident memory \$((peak / 1024)) MB (\$peak kB)"
INNER
chmod +x "$inner"
xvfb-run -a -s '-screen 0 1024x768x24' "$inner"
rm -f "$inner.log"
