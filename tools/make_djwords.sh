#!/usr/bin/env bash
# Makes the character's voice and effect clips in DJWords/.
#
#   tools/make_djwords.sh [output folder]      (default: DJWords/ of the repository)
#
# Needs espeak-ng, sox and ffmpeg (Debian 12 packages of the same names). The
# clips are our own: the voices are espeak-ng's, the effects are synthesised by
# sox. Every clip is trimmed of silence, mono at 22050 Hz, 16-bit, normalised to
# -1 dBFS so that it cuts through the music. sox runs in repeatable mode (-R)
# and ffmpeg writes bit-exact files without metadata, so the same tool versions
# give the same bytes on every run.
#
# What the program looks for (see stage/character/Speech.cpp):
#   Word1.wav ... Word10.wav   shout outs; the program counts files named Word*
#   <Artist>.wav               artist introductions, named after the artist of
#                              the track ("Neon Comets - Night Drive.mp3")
#   siren.wav, police.wav      siren (shout-out fallback) and police whistle
#   laugh.wav, yeah.wav        effects
#   Scratch2.wav               record scratch that covers a jump back in a track
#   pickitup.mp3, slowdown.mp3 said when the playback rate goes up or down
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$repo/DJWords}"
rate=22050
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

for tool in espeak-ng sox ffmpeg; do
    command -v "$tool" >/dev/null || { echo "make_djwords: $tool is missing" >&2; exit 1; }
done

# finish RAW OUT: trim leading and trailing silence, mono, 16-bit, loud.
finish() {
    sox -R "$1" -r "$rate" -c 1 -b 16 "$2" \
        silence 1 0.02 1% reverse silence 1 0.02 1% reverse \
        gain -6 highpass 80 norm -1
}

# say VOICE PITCH SPEED TEXT OUT: an energetic MC voice.
say() {
    espeak-ng -v "$1" -p "$2" -s "$3" -a 200 -g 1 -w "$work/raw.wav" "$4"
    finish "$work/raw.wav" "$5"
}

# Shout outs: a few voices so that they do not all sound the same.
shouts=(
    "Put your hands up!"
    "Make some noise!"
    "Everybody jump!"
    "Let's go!"
    "Turn it up!"
    "Hands in the air!"
    "Are you ready?"
    "Keep it moving!"
    "Louder!"
    "Party people!"
)
voices=(en-us+m3 en-us+m7 en-gb+m3 en-us+f3)
for i in "${!shouts[@]}"; do
    say "${voices[i % ${#voices[@]}]}" 72 185 "${shouts[i]}" "$out/Word$((i + 1)).wav"
done

# Artist introductions for the demo tracks.
declare -A intros=(
    ["Neon Comets"]="It's Neon Comets!"
    ["Velvet Static"]="Velvet Static!"
    ["DJ Test Pattern"]="D J Test Pattern!"
    ["Marble Harbour"]="Marble Harbour!"
)
for artist in "${!intros[@]}"; do
    say en-us+m3 68 180 "${intros[$artist]}" "$out/$artist.wav"
done

say en-us+m7 85 220 "Ha ha ha haa!" "$out/laugh.wav"
say en-us+m3 60 150 "Yeaaah!" "$out/yeah.wav"

# The two rate jingles are MP3 files.
for clip in "pickitup:Pick it up!" "slowdown:Slow it down."; do
    say en-us+m3 70 160 "${clip#*:}" "$work/${clip%%:*}.wav"
    ffmpeg -nostdin -loglevel error -y -i "$work/${clip%%:*}.wav" -ac 1 -ar "$rate" \
        -codec:a libmp3lame -b:a 48k -map_metadata -1 -fflags +bitexact -flags:a +bitexact \
        "$out/${clip%%:*}.mp3"
done

# Siren: a wailing tone that rises and falls twice.
sox -R -n -r "$rate" -c 1 "$work/up.wav" synth 0.32 sawtooth 600-1250 lowpass 3000
sox -R -n -r "$rate" -c 1 "$work/down.wav" synth 0.32 sawtooth 1250-600 lowpass 3000
sox -R "$work/up.wav" "$work/down.wav" "$work/up.wav" "$work/down.wav" -b 16 "$out/siren.wav" \
    fade 0.02 -0 0.05 norm -1

# Police whistle: two trilled blasts, a different sound from the siren.
sox -R -n -r "$rate" -c 1 "$work/blast.wav" synth 0.35 sine 2750 tremolo 30 90 fade 0.02 -0 0.05
sox -R -n -r "$rate" -c 1 "$work/gap.wav" trim 0 0.12
sox -R "$work/blast.wav" "$work/gap.wav" "$work/blast.wav" -b 16 "$out/police.wav" norm -1

# Record scratch: quick strokes forth and back, each a pitch sweep over noise,
# as a record pushed and pulled under the needle (about a second).
sox -R -n -r "$rate" -c 1 "$work/forth.wav" \
    synth 0.13 sawtooth 180-900 pinknoise mix bandpass 1200 1.2q fade 0.01 -0 0.02
sox -R -n -r "$rate" -c 1 "$work/back.wav" \
    synth 0.11 sawtooth 800-150 pinknoise mix bandpass 1000 1.2q fade 0.01 -0 0.02
sox -R "$work/forth.wav" "$work/back.wav" "$work/forth.wav" "$work/back.wav" \
    "$work/forth.wav" "$work/back.wav" "$work/forth.wav" "$work/back.wav" \
    -b 16 "$out/Scratch2.wav" overdrive 6 norm -1

du -ch "$out"/* | tail -1
