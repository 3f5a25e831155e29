#!/usr/bin/env bash
# tests/robustness/kill_around_saves.sh [KILLS] [SEED]
#
# Plays the built game in a window of its own, sets off a save (opening the map, leaving the chapter, quitting, signing
# in as a new player) and kills the game with SIGKILL around it: at a random moment, or exactly as the save opens,
# writes, syncs or renames its file. After every kill the configuration file must be whole, hold every player, and be
# the last save that was completed, or the save whose rename the kill cut short, which may have taken effect or not;
# the next start must resume the chapter from it. Needs Xvfb, xdotool and strace; takes some seconds a kill. BUILD
# names the build folder (build/release). On a failure, the folder of the round is kept and named. With SHOTS naming
# a folder, a round in which no save came leaves a picture there of what the game showed instead. Every round ends
# within ROUND_SECONDS (120): one that is still running then has its game killed and fails as hung, naming what it
# was waiting for.
set -euo pipefail
cd "$(dirname "$0")/../.."

kills=${1:-100}
RANDOM=${2:-1}
build=${BUILD:-build/release}
round_seconds=${ROUND_SECONDS:-120}
tool=$PWD/$build/bin/config_tool
[[ -x $build/game/DuskWeave && -x $tool ]] || { echo "Build DuskWeave and config_tool first" >&2; exit 2; }

work=$(mktemp -d)
xvfb=
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    [[ ${keep:-} ]] || rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/game"
cp "$build/game/DuskWeave" "$work/game/"
for package in "$build"/game/*.pak; do ln -s "$PWD/$package" "$work/game/"; done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY

# Where the game's window has the buttons that the rounds press.
map_button=(969 727)
pause_leave_button=(511 466)
confirm_yes_button=(419 506)

players=(Ada Bo Cy)
triggers=(map leave quit sign)
moments=(timed timed timed open write1 write2 fsync rename)
failures=0

fail() {
    echo "  FAILED: $*"
    failures=$((failures + 1))
    keep=1
}

# The hexadecimal bytes of a file, as the trace's dumps give them.
hex_of() { [[ ! -f $1 ]] || od -An -tx1 -v "$1" | tr -d ' \n'; }

# Reads the trace of one run: how many saves were completed, and the bytes of the last one and of one whose rename
# was cut short. A rename that the kill interrupts shows no result ("= ?", or "<unfinished ...>" never resumed): the
# file may then hold either save. One that shows its result settles the question, and a failed one changed nothing.
read_trace() {
    awk '
        /openat\(.*\.cfg\.tmp", O_WRONLY/ { current = "" }
        /^ \| [0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]  / { bytes = substr($0, 11, 49); gsub(/ /, "", bytes); current = current bytes }
        /openat\(.*\.cfg\.tmp", O_WRONLY/ { begun++ }
        /rename\(|<\.\.\. rename resumed>/ {
            if (/<unfinished \.\.\.>$/ || /= \?$/) cut = current
            else { cut = ""; if (/= 0$/) { done++; last = current } }
        }
        END { print begun + 0; print done + 0; print last; print cut }
    ' "$1"
}

# xdotool, bounded: a server that has stopped answering must not hold the round.
xdo() { timeout 10 xdotool "$@"; }

click() {
    xdo mousemove --window "$window" "$1" "$2"
    sleep 0.1
    xdo mousedown 1
    sleep 0.08
    xdo mouseup 1
}

# What a round is doing, for the report of one that hangs.
waiting() { echo "$*" >"$work/waiting"; }

# Plays one round in a process group of its own, from what the caller has drawn: chapter, trigger, moment, nth,
# clicks and delay. Its line goes to the output; its faults, one a line, to $work/faults.
play_round() {
    # A new player signs in on a first start; the others play on in one home for each chapter.
    if [[ $trigger == sign ]]; then
        home=$work/sign$round
        start="move_to_menu=\"1\""
        ready=DDDone
    else
        home=$work/home$chapter
        start="move_to_game=\"1\" move_to_game_chapter=\"$chapter\""
        ready="Check samples end"
    fi
    echo "$home" >"$work/round-home"
    folder="$home/Talmere Games/Dusk Weave - Gilded Frames"
    config=$folder/DuskWeaveCE.cfg
    if [[ ! -d $folder ]]; then
        mkdir -p "$folder"
        [[ $trigger == sign ]] || "$tool" make "$config" "${players[@]}"
    fi
    cat >"$work/game/Settings.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<settings scenecodegen="Off" $start>
    <graphics driver="OpenGL" fullscreen="Off"/>
</settings>
EOF
    before=$(hex_of "$config")
    rm -f "$folder/DuskWeave.log"

    # The nth call of the save's file; the first opening is the reading at the start, when there is a file.
    inject=()
    opened=0
    [[ ! -f $config ]] || opened=1
    case $moment in
    open*) inject=(-e "inject=openat:signal=KILL:when=$((nth + opened))") ;;
    write1*) inject=(-e "inject=write:signal=KILL:when=$((nth * 2 - 1))") ;;
    write2*) inject=(-e "inject=write:signal=KILL:when=$((nth * 2))") ;;
    fsync*) inject=(-e "inject=fsync:signal=KILL:when=$nth") ;;
    rename*) inject=(-e "inject=rename:signal=KILL:when=$nth") ;;
    esac

    (cd "$work/game" && XDG_DATA_HOME=$home exec strace -f -qq -o "$work/trace" \
        -e trace=openat,write,fsync,rename -e write=all -P "$config" -P "$config.tmp" "${inject[@]}" \
        ./DuskWeave >"$work/output" 2>&1) &
    tracer=$!
    disown
    game=
    waiting "the game to start and log \"$ready\""
    for _ in $(seq 100); do
        game=$(pgrep -P "$tracer" || true)
        [[ -n $game ]] && grep -qs "$ready" "$folder/DuskWeave.log" && break
        sleep 0.2
    done
    waiting "the game's window"
    window=$(timeout 20 xdotool search --sync --pid "$game" 2>/dev/null | tail -1 || true)
    [[ -n $window ]] || echo "the game showed no window" >>"$work/faults"
    sleep 1
    waiting "the clicks of some play"
    if [[ $trigger == sign ]]; then
        sleep 4
    else
        # Through the opening words of the chapter, which hold the map back, and some play.
        for _ in $(seq 6); do
            click 512 200
            sleep 0.3
        done
        for ((at = 0; at < ${#clicks[@]}; at += 2)); do
            click "${clicks[at]}" "${clicks[at + 1]}"
            sleep 0.3
        done
    fi

    waiting "the $trigger to begin"
    case $trigger in
    map) click "${map_button[@]}" ;;
    leave)
        xdo key --window "$window" Escape
        sleep 1
        click "${pause_leave_button[@]}"
        sleep 1
        click "${confirm_yes_button[@]}"
        ;;
    quit) kill -TERM "$game" ;;
    sign)
        xdo type --delay 60 Ada
        xdo key Return
        ;;
    esac

    waiting "the save to come"
    if [[ $moment == timed ]]; then
        sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    else
        for _ in $(seq 40); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
        # The map stays shut during a lesson, and some moments hold the menu back; quitting always saves.
        if [[ $trigger != sign ]] && kill -0 "$game" 2>/dev/null && ! grep -q 'cfg\.tmp", O_WRONLY' "$work/trace"; then
            trigger="$trigger (no save came), quit"
            kill -TERM "$game"
            for _ in $(seq 40); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
        fi
    fi
    if [[ ${SHOTS:-} ]] && ! grep -q 'cfg\.tmp", O_WRONLY' "$work/trace"; then
        timeout 10 import -window "$window" "$SHOTS/round$round.png" 2>/dev/null || true
    fi
    waiting "the game and its tracer to end after the kill"
    kill -KILL "$game" 2>/dev/null || true
    while kill -0 "$tracer" 2>/dev/null; do sleep 0.1; done

    waiting "the checks of the file"
    { read -r begun; read -r done; read -r last; read -r cut; } < <(read_trace "$work/trace")
    after=$(hex_of "$config")
    if [[ $done -gt 0 ]]; then
        expected=$last
    else
        expected=$before
    fi
    cutShort=
    if [[ -n $cut && $cut == "$expected" ]]; then
        cutShort=", a rename cut short of a save like the last"
    elif [[ -n $cut ]]; then
        [[ $after == "$cut" ]] && cutShort=", a rename cut short and taken" || cutShort=", a rename cut short and not taken"
    fi
    echo "round $round: chapter $chapter, $trigger, kill $moment${delay:+ after ${delay} ms}: $begun saves begun, $done completed$cutShort"

    if [[ $after != "$expected" && ( -z $cut || $after != "$cut" ) ]]; then
        echo "the file is not the last completed save" >>"$work/faults"
    fi
    if [[ $trigger == sign ]]; then
        # Letters typed while the dialog still fades in are lost, so the name may be short, or the one that the dialog
        # offers when all are lost.
        if [[ $done -gt 0 ]] && ! "$tool" show "$config" | grep -qE "^\*([Ada]|Visitor )"; then
            echo "the new player is lost" >>"$work/faults"
        fi
    elif ! report=$("$tool" show "$config"); then
        echo "the file is refused" >>"$work/faults"
    else
        for player in "${players[@]}"; do
            grep -q "^\*\?$player " <<<"$report" || echo "$player is missing" >>"$work/faults"
        done
        grep -q "^\*Cy " <<<"$report" || echo "Cy is no longer the active player" >>"$work/faults"
        if grep -q "^\*Cy .* save=0:" <<<"$report" && [[ $done -gt 0 ]]; then
            echo "the chapter save is empty" >>"$work/faults"
        fi
    fi
    if grep -E "could not be read|starts afresh|Exception" "$folder/DuskWeave.log"; then
        echo "the start did not resume the last save" >>"$work/faults"
    fi
    waiting "nothing: the round is over"
}

# Ends a round that overran its time: its process group holds the tracer and the game.
end_hung_round() {
    kill -KILL -- "-$1" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
}

for round in $(seq "$kills"); do
    # Every draw of the round is made here, in the order that it always had, so that a seed replays the same rounds.
    chapter=$(((round - 1) % 6 + 1))
    trigger=${triggers[RANDOM % ${#triggers[@]}]}
    moment=${moments[RANDOM % ${#moments[@]}]}
    nth=1
    # Quitting saves twice; a kill in the second save tries the moments after one has been completed.
    if [[ $trigger == quit && $moment != timed && $((RANDOM % 2)) == 1 ]]; then
        nth=2
        moment=$moment-of-second
    fi
    clicks=()
    if [[ $trigger != sign ]]; then
        # Drawn outside the loop's command substitution, whose subshell would draw from a generator of its own.
        count=$((RANDOM % 6))
        for ((drawn = 0; drawn < count; drawn++)); do clicks+=($((60 + RANDOM % 900)) $((150 + RANDOM % 450))); done
    fi
    delay=
    if [[ $moment == timed ]]; then
        # The save comes at once for the map and for quitting, and after the fade for leaving.
        case $trigger in
        map) delay=$((RANDOM % 300)) ;;
        quit) delay=$((RANDOM % 60)) ;;
        leave) delay=$((1800 + RANDOM % 700)) ;;
        sign) delay=$((RANDOM % 200)) ;;
        esac
    fi

    rm -f "$work/faults" "$work/round-home"
    waiting "the round to begin"
    set -m
    play_round &
    player=$!
    set +m
    for ((tenths = 0; tenths < round_seconds * 10; tenths++)); do
        kill -0 "$player" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$player" 2>/dev/null; then
        echo "round $round: chapter $chapter, $trigger, kill $moment: hung"
        echo "hung for $round_seconds s while waiting for $(cat "$work/waiting")" >>"$work/faults"
        end_hung_round "$player"
        wait "$player" 2>/dev/null || true
    elif ! wait "$player"; then
        echo "the round stopped on an error" >>"$work/faults"
    fi

    if [[ -s $work/faults ]]; then
        while read -r fault; do fail "$fault"; done <"$work/faults"
        home=$(cat "$work/round-home" 2>/dev/null || true)
        cp -r "$work/trace" "$work/output" ${home:+"$home"} "$work/game/Settings.xml" "$work/" 2>/dev/null || true
        echo "  kept in $work"
        break
    fi
done

# One more start in each home checks that the last kill there left a save that the chapter resumes from.
for home in "$work"/home*; do
    [[ -z ${keep:-} && -d $home ]] || break
    folder="$home/Talmere Games/Dusk Weave - Gilded Frames"
    sed -i "s/move_to_game_chapter=\"[0-9]*\"/move_to_game_chapter=\"${home##*home}\"/; s/move_to_menu=\"1\"/move_to_game=\"1\" move_to_game_chapter=\"${home##*home}\"/" "$work/game/Settings.xml"
    rm -f "$folder/DuskWeave.log"
    (cd "$work/game" && XDG_DATA_HOME=$home exec ./DuskWeave >"$work/output" 2>&1) &
    game=$!
    disown
    # A loaded machine may take long to start; the round's own limit bounds the wait.
    for ((tenths = 0; tenths < round_seconds * 10; tenths += 2)); do
        grep -qs "Check samples end" "$folder/DuskWeave.log" && break
        sleep 0.2
    done
    kill -KILL "$game" 2>/dev/null || true
    if ! grep -qs "Check samples end" "$folder/DuskWeave.log"; then
        fail "the last start in ${home##*/} had not loaded its chapter within $round_seconds s"
    elif grep -E "could not be read|starts afresh|Exception" "$folder/DuskWeave.log"; then
        fail "the last start in ${home##*/} did not resume the last save"
    else
        echo "last start in ${home##*/}: resumed"
    fi
done

echo "$failures failures"
[[ $failures == 0 ]]
