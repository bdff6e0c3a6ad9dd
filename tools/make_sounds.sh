#!/usr/bin/env bash
# Generates the program's sound effects into assets/sounds: sox for the effects and
# espeak-ng for the spoken words. Every file is 16-bit PCM, mono, 22050 Hz, and short.
# The output is committed; run again only to change a sound.
#   tools/make_sounds.sh [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=${1:-assets/sounds}
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

FMT=(-r 22050 -c 1 -b 16 -e signed-integer)
# -R: the same noise on every run, so a run changes only the sounds that were edited.
SOX=(sox -R --no-show-progress)

# effect <name> <synth arguments> [effects]: each group of tones sounds at once; the
# effects run with headroom so that filters never clip, then the level is set.
effect() {
    local name=$1 tones=$2 effects=${3:-}
    # shellcheck disable=SC2086
    "${SOX[@]}" -n -r 22050 -c 3 -b 32 -e floating-point "$TMP/raw.wav" synth $tones
    # shellcheck disable=SC2086
    "${SOX[@]}" "$TMP/raw.wav" "${FMT[@]}" "$OUT/$name.wav" gain -12 $effects norm -1
}

# speak <name> <words> [espeak-ng options...] -- [extra sox effects...]
speak() {
    local name=$1 words=$2; shift 2
    local opts=() effects=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do opts+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    effects=("$@")
    espeak-ng "${opts[@]}" -w "$TMP/voice.wav" "$words"
    "${SOX[@]}" "$TMP/voice.wav" "${FMT[@]}" "$OUT/$name.wav" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse "${effects[@]}" norm -1
}

# join <name> <file>... : plays the given temporary parts one after the other.
join() {
    local name=$1; shift
    "${SOX[@]}" "$@" "${FMT[@]}" "$OUT/$name.wav" norm -1
}

# -- spoken -------------------------------------------------------------------------------
speak woohoo "woo hoo!" -p 80 -s 170
speak gobble2 "gobble gobble gobble" -p 90 -s 260
speak KlimbyHaHa "ha ha ha ha" -p 70 -s 200
speak doh "d'oh!" -p 40 -s 150
speak Bonehead "bonehead!" -p 35 -s 150
speak "Goodbye To You" "goodbye to you" -p 50 -s 160
speak "You Stink" "you stink!" -p 45 -s 160
speak "Nice Shootin Vimp" "nice shooting!" -p 55 -s 170
speak Social "social!" -p 60 -s 160
speak Defense "dee fence! dee fence!" -p 45 -s 190
speak Freeze "freeze!" -p 60 -s 150 -- reverb 30
speak VarnoPogle_Laugh "ha ha ha haa" -p 20 -s 180 -- reverb 20
speak ton80 "one hundred and eighty!" -p 60 -s 190
speak crowd-boo "boooo" -p 15 -s 90 -- chorus 0.6 0.9 50 0.4 0.25 2 -t 60 0.32 0.4 2.3 -t reverb 50
speak crowd-groan "ohhhh" -p 25 -s 90 -- chorus 0.6 0.9 50 0.4 0.25 2 -t 60 0.32 0.4 2.3 -t reverb 50
speak crowd_groan2 "awwww" -p 20 -s 90 -- chorus 0.6 0.9 50 0.4 0.25 2 -t 60 0.32 0.4 2.3 -t reverb 50

# -- effects ------------------------------------------------------------------------------
# A dart striking the board: a short click, played once per ring of a double or treble.
effect hit "0.07 whitenoise" "lowpass 3000 fade q 0 0.07 0.06"
effect hardfart "0.6 sawtooth 62" "tremolo 18 60 lowpass 500 fade q 0.02 0.6 0.2"
effect bustbuzzer "0.7 square 110 square 117" "lowpass 2500 fade q 0.01 0.7 0.05"
effect bomb "1.2 brownnoise" "lowpass 600 fade q 0.005 1.2 1.1"
effect metalclang "0.8 sine 820 sine 1310 sine 2210" "fade q 0.002 0.8 0.78"
effect metalclang2 "0.5 sine 610 sine 1045 sine 1730" "fade q 0.002 0.5 0.48"
effect siren "0.45 sine 600-1200" "fade q 0.01 0.45 0.05"
effect spaceship "0.7 sine 180-1100" "tremolo 12 40 phaser 0.8 0.74 3 0.4 0.5 -t fade q 0.05 0.7 0.2"
effect bat_hit "0.12 whitenoise" "highpass 1200 fade q 0.001 0.12 0.11"
effect gun1 "0.35 whitenoise" "lowpass 2200 fade q 0.001 0.35 0.33"
effect FOOTBALLKICK "0.18 sine 90-40" "fade q 0.002 0.18 0.15"
effect "Football Tackle" "0.35 brownnoise" "lowpass 400 fade q 0.005 0.35 0.3"
effect Tackle3 "0.45 brownnoise" "lowpass 300 tremolo 9 50 fade q 0.005 0.45 0.35"
effect DartFall "0.6 sine 1500-300" "fade q 0.01 0.6 0.1"
effect GunDroop "0.8 sawtooth 420-140" "lowpass 1800 fade q 0.02 0.8 0.3"
effect PostHit "0.6 sine 440 sine 698 sine 1210" "fade q 0.002 0.6 0.58"
effect snort1 "0.3 pinknoise" "bandpass 300 200 tremolo 25 70 fade q 0.02 0.3 0.15"
effect whistleblow "0.4 sine 2600" "tremolo 30 40 fade q 0.01 0.4 0.05"
effect crowd-cheer "1.5 pinknoise" "bandpass 1200 1500 tremolo 7 30 fade q 0.4 1.5 0.5"
effect crowd-cheer2 "1.2 pinknoise" "bandpass 1500 1800 tremolo 9 35 fade q 0.3 1.2 0.4"

# Melodies and effects in parts.
"${SOX[@]}" -n "${FMT[@]}" "$TMP/g1.wav" synth 0.18 sine 784 fade q 0.01 0.18 0.05
"${SOX[@]}" -n "${FMT[@]}" "$TMP/g2.wav" synth 0.18 sine 659 fade q 0.01 0.18 0.05
"${SOX[@]}" -n "${FMT[@]}" "$TMP/g3.wav" synth 0.18 sine 523 fade q 0.01 0.18 0.05
"${SOX[@]}" -n "${FMT[@]}" "$TMP/g4.wav" synth 0.5 sine 392 fade q 0.01 0.5 0.3
join glimmo "$TMP/g1.wav" "$TMP/g2.wav" "$TMP/g3.wav" "$TMP/g4.wav"

"${SOX[@]}" -n "${FMT[@]}" "$TMP/n1.wav" synth 0.12 sine 523 fade q 0.005 0.12 0.04
"${SOX[@]}" -n "${FMT[@]}" "$TMP/n2.wav" synth 0.12 sine 659 fade q 0.005 0.12 0.04
"${SOX[@]}" -n "${FMT[@]}" "$TMP/n3.wav" synth 0.35 sine 1047 fade q 0.005 0.35 0.3
join nice_effect "$TMP/n1.wav" "$TMP/n2.wav" "$TMP/n3.wav"

"${SOX[@]}" -n "${FMT[@]}" "$TMP/c1.wav" synth 0.08 square 988 fade q 0.002 0.08 0.02
"${SOX[@]}" -n "${FMT[@]}" "$TMP/c2.wav" synth 0.4 square 1319 lowpass 4000 fade q 0.002 0.4 0.35
join Coin "$TMP/c1.wav" "$TMP/c2.wav"

"${SOX[@]}" -n "${FMT[@]}" "$TMP/p1.wav" synth 0.7 sine 1400-250 fade q 0.05 0.7 0.05
"${SOX[@]}" -n "${FMT[@]}" "$TMP/p2.wav" synth 0.8 brownnoise lowpass 700 fade q 0.005 0.8 0.7
join PlaneCrash "$TMP/p1.wav" "$TMP/p2.wav"

"${SOX[@]}" -n "${FMT[@]}" "$TMP/s1.wav" synth 0.09 whitenoise bandpass 1800 800 fade q 0.002 0.09 0.07
"${SOX[@]}" -n "${FMT[@]}" "$TMP/s0.wav" trim 0 0.12
join shotgun_reload "$TMP/s1.wav" "$TMP/s0.wav" "$TMP/s1.wav"

echo "Wrote $(ls "$OUT"/*.wav | wc -l) sounds to $OUT"
