#!/usr/bin/env bash
# Synthesises the client's music and sound effects from nothing but sox's tone generators,
# then encodes them to mono MP3 with lame. Same script, same sox and lame: same files.
#
# Usage: tools/assets/generate_audio.sh [output folder]   (default: glimmora_client/assets/audio)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="${1:-$ROOT/glimmora_client/assets/audio}"
RATE=44100
MUSIC_KBPS=64
SFX_KBPS=96

for tool in sox lame; do
  command -v "$tool" >/dev/null || { echo "generate_audio: '$tool' is missing (see scripts/packages.txt)" >&2; exit 1; }
done
sox -h 2>/dev/null | grep -q 'AUDIO FILE FORMATS:.* wav' || { echo "generate_audio: sox cannot write wav" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT/music" "$OUT/sfx"

# Intermediate files are 32-bit float so layers can be summed freely and normalised once at the end.
# -R makes sox's noise and dither repeatable, which keeps the output byte-identical between runs.
FLOAT=(-r "$RATE" -c 1 -e floating-point -b 32)
# The null input needs the rate too: otherwise sox generates at its default rate and resamples,
# and every length given in samples comes out wrong.
NULL_IN=(-r "$RATE" -n)
sx() { sox -R -V1 "$@"; }

# ---------------------------------------------------------------------------------------------
# Notes and timing

# Semitones from A4 (440 Hz) for a note name such as C4, F#3 or Bb5; sox's synth reads "%n".
semi() {
  local name=$1 pc rest
  case ${name:0:1} in
    C) pc=0 ;; D) pc=2 ;; E) pc=4 ;; F) pc=5 ;; G) pc=7 ;; A) pc=9 ;; B) pc=11 ;;
    *) echo "generate_audio: bad note '$name'" >&2; exit 1 ;;
  esac
  rest=${name:1}
  case $rest in
    \#*) pc=$((pc + 1)); rest=${rest:1} ;;
    b*) pc=$((pc - 1)); rest=${rest:1} ;;
  esac
  echo $(((rest - 4) * 12 + pc - 9))
}

# Beats written as 1, 0.5, 1.5, 0.25 ... to sixteenth-note ticks (4 per beat).
ticks() {
  local whole=${1%%.*} frac=0
  [[ $1 == *.* ]] && frac=${1#*.}
  [[ -z $whole ]] && whole=0
  case $frac in
    0) frac=0 ;; 25) frac=1 ;; 5) frac=2 ;; 75) frac=3 ;;
    *) echo "generate_audio: beats '$1' are not a multiple of 0.25" >&2; exit 1 ;;
  esac
  echo $((whole * 4 + frac))
}

# Sample position of a tick; every note is cut from rounded absolute positions so the layers
# never drift apart however many notes a track has.
tick_pos() { echo $((($1 * 60 * RATE * 2 + BPM * 4) / (BPM * 4 * 2))); }

silence() { sx "${NULL_IN[@]}" "${FLOAT[@]}" "$1" trim 0 "$2"s; }

# Volume factor that brings a file to the given RMS level, so the mix settings below are
# loudness targets per layer rather than guesses about how loud each instrument came out.
to_rms() {
  sox "$1" -n stat 2>&1 | awk -v want="$2" '/RMS +amplitude/ { printf "%.6f", want / $3 }'
}

# ---------------------------------------------------------------------------------------------
# Instruments. Each writes exactly $len samples so a layer is a plain concatenation.

# Warm pad: two detuned triangles per chord tone plus a sine an octave down, filtered soft,
# swelling in and out. Sounds for $hold samples of the $len-sample file.
pad_chord() {
  local out=$1 len=$2 hold=$3 tones=() n s
  for n in $4; do
    s=$(semi "$n")
    tones+=(triangle "%$s" triangle "%$(awk -v s="$s" 'BEGIN{print s + 0.08}')" sine "%$((s - 12))")
  done
  local secs attack release
  secs=$(awk -v h="$hold" -v r="$RATE" 'BEGIN{printf "%.4f", h / r}')
  attack=$(awk -v s="$secs" 'BEGIN{printf "%.3f", s * 0.3}')
  release=$(awk -v s="$secs" 'BEGIN{printf "%.3f", s * 0.35}')
  sx "${NULL_IN[@]}" "${FLOAT[@]}" "$out" synth "$hold"s "${tones[@]}" lowpass "$PAD_LOWPASS" \
    fade q "$attack" "$hold"s "$release" pad 0 $((len - hold))s
}

# Plucked string for arpeggios and bass lines, darker for the bass.
pluck_note() {
  local out=$1 len=$2 note=$3 cutoff=$4 s
  s=$(semi "$note")
  sx "${NULL_IN[@]}" "${FLOAT[@]}" "$out" synth 2 pluck "%$s" sine "%$s" lowpass "$cutoff" fade l 0.003 2 2 \
    trim 0 "$len"s fade q 0 "$len"s 0.02
}

# Round sine bass: a soft attack, then it sinks to half its level over the note.
bass_note() {
  local out=$1 len=$2 note=$3 s
  s=$(semi "$note")
  sx "${NULL_IN[@]}" "${FLOAT[@]}" "$out" synth $((2 * len))s sine "%$s" sine "%$((s + 12))" triangle "%$s" lowpass 600 \
    fade h 0.02 $((2 * len))s $((2 * len))s trim 0 "$len"s fade q 0 "$len"s 0.08
}

# Glassy lead: a bell (fundamental, octave and a slightly stretched twelfth, decaying exponentially)
# over a quiet sine that holds the note for its whole length.
bell_note() {
  local out=$1 len=$2 note=$3 s
  s=$(semi "$note")
  sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/bell_a.wav" synth 4 sine "%$s" sine "%$((s + 12))" sine "%$(awk -v s="$s" 'BEGIN{print s + 19.05}')" \
    fade l 0.004 4 4 trim 0 "$len"s
  sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/bell_b.wav" synth "$len"s sine "%$s" triangle "%$s" lowpass 2500 fade q 0.03 "$len"s 0.05
  sx -m -v 1 "$WORK/bell_a.wav" -v 0.35 "$WORK/bell_b.wav" "$out" fade q 0 "$len"s 0.03
}

# ---------------------------------------------------------------------------------------------
# Tracks. A track is a list of chords (one per bar), a melody written bar by bar
# ("note:beats", "r:beats" for a rest, bars separated by "|"), an arpeggio pattern over the
# chord tones (indices, one per eighth note) and a bass pattern.

declare -A CHORD BASS
CHORD[D]="D3 A3 D4 F#4";    BASS[D]=D2
CHORD[A]="E3 A3 C#4 E4";    BASS[A]=A1
CHORD[A/C#]="C#3 A3 C#4 E4"; BASS[A/C#]=C#2
CHORD[Bm]="D3 F#3 B3 D4";   BASS[Bm]=B1
CHORD[G]="D3 G3 B3 D4";     BASS[G]=G1
CHORD[Em]="E3 G3 B3 E4";    BASS[Em]=E2
CHORD[Am]="E3 A3 C4 E4";    BASS[Am]=A1
CHORD[F]="C3 F3 A3 C4";     BASS[F]=F1
CHORD[C]="C3 E3 G3 C4";     BASS[C]=C2
CHORD[Fmaj7]="F3 A3 C4 E4"; BASS[Fmaj7]=F1
CHORD[Em7]="E3 G3 B3 D4";   BASS[Em7]=E2
CHORD[Dm7]="D3 F3 A3 C4";   BASS[Dm7]=D2
CHORD[Cmaj7]="C3 E3 G3 B3"; BASS[Cmaj7]=C2
CHORD[Bbmaj7]="D3 F3 A3 Bb3"; BASS[Bbmaj7]=Bb1
CHORD[Am7]="E3 G3 A3 C4";   BASS[Am7]=A1

# An octave above or below a note name.
shift_octave() {
  local n=$1 by=$2 oct=${1: -1}
  echo "${n%?}$((oct + by))"
}

# Fifth above a bass note, as a note name (only the bass notes used above are needed).
fifth_of() {
  case ${1%?} in
    C) echo "G${1: -1}" ;; C#) echo "G#${1: -1}" ;; D) echo "A${1: -1}" ;; E) echo "B${1: -1}" ;;
    F) echo "C$((${1: -1} + 1))" ;; G) echo "D$((${1: -1} + 1))" ;; A) echo "E$((${1: -1} + 1))" ;;
    B) echo "F#$((${1: -1} + 1))" ;; Bb) echo "F$((${1: -1} + 1))" ;;
  esac
}

# Writes one layer file by concatenating the given note files.
concat() {
  local out=$1
  shift
  if [[ $# -eq 1 ]]; then cp "$1" "$out"; else sx "$@" "$out"; fi
}

render_track() {
  local name=$1 dir="$WORK/$1"
  local -a bars pattern tones mbars files files_a files_b
  mkdir -p "$dir"
  read -r -a bars <<<"$CHORDS"
  local nbars=${#bars[@]} bar_ticks=16
  local total
  total=$(tick_pos $((nbars * bar_ticks)))

  # Pads: even and odd bars on two streams so each chord can ring into the next one.
  local i start end next len hold
  silence "$dir/pad_lead.wav" "$(tick_pos $bar_ticks)"
  files_b+=("$dir/pad_lead.wav")
  for ((i = 0; i < nbars; i++)); do
    start=$(tick_pos $((i * bar_ticks)))
    next=$(tick_pos $(((i + 2) * bar_ticks)))
    len=$((next - start))
    hold=$(($(tick_pos $(((i + 1) * bar_ticks + 6))) - start))
    pad_chord "$dir/pad_$i.wav" "$len" "$hold" "${CHORD[${bars[$i]}]}"
    if ((i % 2 == 0)); then files_a+=("$dir/pad_$i.wav"); else files_b+=("$dir/pad_$i.wav"); fi
  done
  concat "$dir/pad_a.wav" "${files_a[@]}"
  concat "$dir/pad_b.wav" "${files_b[@]}"
  sx -m -v 1 "$dir/pad_a.wav" -v 1 "$dir/pad_b.wav" "$dir/pads.wav" \
    chorus 0.6 0.8 45 0.4 0.3 2 -t

  # Arpeggio: the chord an octave up, one tone per eighth note as the pattern says.
  local k idx t=0 note
  read -r -a pattern <<<"$ARP"
  for ((i = 0; i < nbars; i++)); do
    read -r -a tones <<<"${CHORD[${bars[$i]}]}"
    for ((k = 0; k < 8; k++)); do
      idx=${pattern[$((k % ${#pattern[@]}))]}
      start=$(tick_pos $t)
      end=$(tick_pos $((t + 2)))
      t=$((t + 2))
      if [[ $idx == - ]]; then
        silence "$dir/arp_${i}_$k.wav" $((end - start))
      else
        note=$(shift_octave "${tones[$idx]}" 1)
        pluck_note "$dir/arp_${i}_$k.wav" $((end - start)) "$note" 3500
      fi
      files+=("$dir/arp_${i}_$k.wav")
    done
  done
  concat "$dir/arp.wav" "${files[@]}"

  # Bass: "1" holds the root for the bar, "2" root then fifth, "4" root-root-fifth-root.
  files=()
  local steps b root
  case $BASS_PATTERN in 1) steps=1 ;; 2) steps=2 ;; 4) steps=4 ;; esac
  for ((i = 0; i < nbars; i++)); do
    root=${BASS[${bars[$i]}]}
    for ((k = 0; k < steps; k++)); do
      start=$(tick_pos $((i * bar_ticks + k * bar_ticks / steps)))
      end=$(tick_pos $((i * bar_ticks + (k + 1) * bar_ticks / steps)))
      note=$root
      if { ((steps == 2)) && ((k == 1)); } || { ((steps == 4)) && ((k == 2)); }; then note=$(fifth_of "$root"); fi
      bass_note "$dir/bass_${i}_$k.wav" $((end - start)) "$note"
      files+=("$dir/bass_${i}_$k.wav")
    done
  done
  concat "$dir/bass.wav" "${files[@]}"

  # Melody: must fill exactly the bars of the track, or the layers would not line up.
  files=()
  t=0
  local bar_no=0 tok beats nt
  IFS='|' read -r -d '' -a mbars <<<"$MELODY" || true
  ((${#mbars[@]} == nbars)) || { echo "generate_audio: $name has ${#mbars[@]} melody bars for $nbars chords" >&2; exit 1; }
  for b in "${mbars[@]}"; do
    local bar_t=0
    for tok in $b; do
      note=${tok%%:*}
      beats=${tok#*:}
      nt=$(ticks "$beats")
      start=$(tick_pos $t)
      end=$(tick_pos $((t + nt)))
      if [[ $note == r ]]; then
        silence "$dir/mel_$t.wav" $((end - start))
      else
        bell_note "$dir/mel_$t.wav" $((end - start)) "$note"
      fi
      files+=("$dir/mel_$t.wav")
      t=$((t + nt))
      bar_t=$((bar_t + nt))
    done
    ((bar_t == bar_ticks)) || { echo "generate_audio: $name bar $((bar_no + 1)) holds $bar_t ticks, not $bar_ticks" >&2; exit 1; }
    bar_no=$((bar_no + 1))
  done
  concat "$dir/melody.wav" "${files[@]}"

  # Each layer gets its own space, then the mix is filtered, normalised and faded at both ends
  # so the file starts and ends in silence.
  sx "$dir/pads.wav" "$dir/pads_fx.wav" pad 0 4 reverb 70 50 100 100 20 0
  sx "$dir/arp.wav" "$dir/arp_fx.wav" pad 0 4 echo 0.8 0.7 $((60000 / BPM * 3 / 4)) 0.25 reverb 50 60 80
  sx "$dir/bass.wav" "$dir/bass_fx.wav" pad 0 4
  sx "$dir/melody.wav" "$dir/melody_fx.wav" pad 0 4 reverb 55 40 90 100 15 0
  local tail fade_out
  tail=$(awk -v t="$total" -v r="$RATE" 'BEGIN{printf "%.3f", t / r + 2.5}')
  fade_out=$(awk -v b="$BPM" 'BEGIN{printf "%.3f", 240 / b + 2.5}')
  sx -m -v "$(to_rms "$dir/pads_fx.wav" "$MIX_PAD")" "$dir/pads_fx.wav" \
    -v "$(to_rms "$dir/arp_fx.wav" "$MIX_ARP")" "$dir/arp_fx.wav" \
    -v "$(to_rms "$dir/bass_fx.wav" "$MIX_BASS")" "$dir/bass_fx.wav" \
    -v "$(to_rms "$dir/melody_fx.wav" "$MIX_MELODY")" "$dir/melody_fx.wav" -b 16 -e signed-integer "$dir/$name.wav" \
    highpass 35 trim 0 "$tail" gain -n -1.5 fade q 0.6 "$tail" "$fade_out"
  lame --quiet --noreplaygain -m m -b "$MUSIC_KBPS" "$dir/$name.wav" "$OUT/music/$name.mp3"
}

# ---------------------------------------------------------------------------------------------
# The music

# Main menu: D major, unhurried and open.
NAME=menu_theme BPM=80 PAD_LOWPASS=1500 ARP="0 1 2 3 2 1 2 3" BASS_PATTERN=2
MIX_PAD=0.08 MIX_ARP=0.03 MIX_BASS=0.055 MIX_MELODY=0.11
CHORDS="D G  D A/C# Bm G D A/C# Bm G  G D Em A G D Em A  G D"
MELODY="r:4 | r:4 |
F#5:1.5 E5:0.5 D5:1 A4:1 | E5:1.5 F#5:0.5 E5:1 C#5:1 | D5:1.5 C#5:0.5 B4:1 F#4:1 | G4:1 A4:1 B4:1 D5:1 |
F#5:1.5 G5:0.5 A5:1 F#5:1 | E5:2 r:0.5 C#5:0.5 E5:1 | D5:1 C#5:1 B4:1 D5:1 | D5:1 B4:1 A4:2 |
B5:1.5 A5:0.5 G5:1 D5:1 | F#5:1.5 E5:0.5 D5:2 | E5:1 G5:1 B5:1 G5:1 | A5:3 r:1 |
B5:1 A5:1 G5:1 B5:1 | A5:1.5 F#5:0.5 D5:2 | G5:1 F#5:1 E5:1 G5:1 | E5:1 C#5:1 A4:2 |
B4:2 A4:2 | F#4:4"
render_track "$NAME"

# Game track 1: A minor, flowing arpeggios.
NAME=bgm_1 BPM=84 PAD_LOWPASS=1300 ARP="0 2 1 3 0 2 1 3" BASS_PATTERN=1
MIX_PAD=0.07 MIX_ARP=0.04 MIX_BASS=0.055 MIX_MELODY=0.1
CHORDS="Am F  Am F C G Am F C G  F G Em Am F G Em Am  F Am"
MELODY="r:4 | r:4 |
E5:2 C5:1 A4:1 | C5:1.5 D5:0.5 C5:1 A4:1 | G4:1 C5:1 E5:1 G5:1 | D5:3 r:1 |
E5:1.5 D5:0.5 C5:1 E5:1 | A5:2 G5:1 F5:1 | E5:1 D5:1 C5:1 E5:1 | D5:2 B4:2 |
C5:1 F5:1 A5:1.5 G5:0.5 | G5:2 D5:2 | E5:1 G5:1 B5:1.5 A5:0.5 | A5:3 r:1 |
A5:1 G5:1 F5:1 E5:1 | D5:1 E5:1 G5:2 | E5:1.5 D5:0.5 B4:2 | A4:3 r:1 |
C5:2 B4:2 | A4:4"
render_track "$NAME"

# Game track 2: F major sevenths, slow and thoughtful.
NAME=bgm_2 BPM=72 PAD_LOWPASS=1200 ARP="0 - 2 - 1 - 3 -" BASS_PATTERN=1
MIX_PAD=0.085 MIX_ARP=0.03 MIX_BASS=0.05 MIX_MELODY=0.1
CHORDS="Fmaj7  Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 Em7 Dm7 Cmaj7  Bbmaj7 C Am7 Dm7 Bbmaj7 C F F  Fmaj7"
MELODY="r:4 |
A4:1 C5:1 E5:2 | D5:1 B4:1 G4:2 | F4:1 A4:1 C5:1.5 D5:0.5 | E5:3 r:1 |
A5:1.5 G5:0.5 E5:1 C5:1 | B4:1.5 D5:0.5 G5:2 | F5:1 E5:1 D5:1 A4:1 | G4:2 E4:1 r:1 |
D5:1 F5:1 A5:2 | G5:1.5 E5:0.5 C5:2 | E5:1 G5:1 C6:1.5 A5:0.5 | A5:2 F5:2 |
F5:1 D5:1 Bb4:1 D5:1 | E5:1 G5:1 E5:1 C5:1 | C5:1.5 A4:0.5 F4:2 | A4:4 |
r:4"
render_track "$NAME"

# Game track 3: G major, brighter and moving.
NAME=bgm_3 BPM=96 PAD_LOWPASS=1600 ARP="0 1 2 3 1 2 3 2" BASS_PATTERN=4
MIX_PAD=0.07 MIX_ARP=0.035 MIX_BASS=0.055 MIX_MELODY=0.11
CHORDS="G C  G Em C D G Em C D  C D Bm Em Am D G D  G Em C D  C G"
MELODY="r:4 | r:4 |
D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 | E5:1 G5:0.5 E5:0.5 B4:2 | C5:0.5 E5:0.5 G5:1 A5:0.5 G5:0.5 E5:1 | F#5:1.5 E5:0.5 D5:2 |
B5:1 A5:0.5 G5:0.5 D5:1 G5:1 | B5:1.5 A5:0.5 G5:1 E5:1 | E5:0.5 G5:0.5 C6:1 B5:0.5 A5:0.5 G5:1 | A5:3 r:1 |
G5:1 E5:1 C5:1 E5:1 | F#5:1 D5:1 A5:2 | B5:1.5 A5:0.5 F#5:1 D5:1 | E5:1 G5:1 B5:2 |
C6:1.5 B5:0.5 A5:1 E5:1 | F#5:1 G5:0.5 F#5:0.5 D5:2 | G5:1 B5:1 D6:1 B5:1 | A5:3 r:1 |
D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 | E5:1 G5:0.5 E5:0.5 B4:2 | C5:0.5 E5:0.5 G5:1 A5:0.5 G5:0.5 E5:1 | F#5:1 A5:1 F#5:1 D5:1 |
E5:1 G5:1 E5:2 | D5:4"
render_track "$NAME"

# ---------------------------------------------------------------------------------------------
# Sound effects

finish_sfx() {
  local in=$1 name=$2 peak=$3
  sx "$in" -b 16 -e signed-integer "$WORK/$name.wav" highpass 40 gain -n "$peak"
  lame --quiet --noreplaygain -m m -b "$SFX_KBPS" "$WORK/$name.wav" "$OUT/sfx/$name.mp3"
}

# click: a short, dry wooden tick.
sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/click_tone.wav" synth 0.06 sine 1900 sine 3100 fade l 0.001 0.06 0.06
sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/click_noise.wav" synth 0.012 whitenoise highpass 2500 fade q 0.001 0.012 0.01 pad 0 0.048
sx -m -v 1 "$WORK/click_tone.wav" -v 0.5 "$WORK/click_noise.wav" "$WORK/click_mix.wav"
finish_sfx "$WORK/click_mix.wav" click -4

# gem_clink: two glass stones touching, a bright strike and a smaller answer.
clink() {
  sx "${NULL_IN[@]}" "${FLOAT[@]}" "$1" synth 1.2 sine "$2" sine "$(awk -v f="$2" 'BEGIN{print f * 2.76}')" \
    sine "$(awk -v f="$2" 'BEGIN{print f * 5.40}')" fade l 0.001 1.2 1.2 fade q 0 1.2 0.1
}
clink "$WORK/clink_a.wav" 2093
clink "$WORK/clink_b.wav" 2637
sx "$WORK/clink_b.wav" "$WORK/clink_b_late.wav" pad 0.075 trim 0 1.2
sx -m -v 1 "$WORK/clink_a.wav" -v 0.6 "$WORK/clink_b_late.wav" "$WORK/clink_mix.wav" reverb 30 50 30 trim 0 0.9 fade q 0 0.9 0.2
finish_sfx "$WORK/clink_mix.wav" gem_clink -3

# card_flip: a papery swish that brightens, then the soft slap of the card landing.
sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/flip_lo.wav" synth 0.09 pinknoise bandpass 1200 1.5q fade q 0.04 0.09 0.03
sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/flip_hi.wav" synth 0.09 pinknoise bandpass 3600 1.2q fade q 0.02 0.09 0.05
sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/flip_slap.wav" synth 0.08 brownnoise sine 160 lowpass 900 fade l 0.002 0.08 0.08
sx "$WORK/flip_lo.wav" "$WORK/flip_hi.wav" "$WORK/flip_slap.wav" "$WORK/flip_seq.wav" pad 0 0.05
sx "$WORK/flip_seq.wav" "$WORK/flip_mix.wav" reverb 20 60 20 trim 0 0.32 fade q 0 0.32 0.06
finish_sfx "$WORK/flip_mix.wav" card_flip -3

# reserve: the card slides aside and a latch closes on it, under a falling two-note chime.
sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/res_slide.wav" synth 0.16 pinknoise bandpass 2200 1q fade q 0.05 0.16 0.1
sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/res_latch.wav" synth 0.05 sine 900 whitenoise highpass 1500 fade l 0.001 0.05 0.05 pad 0.15
sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/res_c1.wav" synth 0.8 sine %8 sine %20 fade l 0.005 0.8 0.8 trim 0 0.5 fade q 0 0.5 0.05
sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/res_c2.wav" synth 1.4 sine %3 sine %15 fade l 0.005 1.4 1.4 trim 0 0.7 fade q 0 0.7 0.2
sx "$WORK/res_c1.wav" "$WORK/res_c2.wav" "$WORK/res_chime_seq.wav" trim 0 1.0
sx "$WORK/res_chime_seq.wav" "$WORK/res_chime.wav" pad 0.12 trim 0 1.0
sx -m -v 0.7 "$WORK/res_slide.wav" -v 0.6 "$WORK/res_latch.wav" -v 0.5 "$WORK/res_chime.wav" "$WORK/res_mix.wav" \
  reverb 35 50 50 trim 0 1.1 fade q 0 1.1 0.3
finish_sfx "$WORK/res_mix.wav" reserve -3

# Brass-like voice for the fanfares: a filtered sawtooth with a touch of the octave below.
brass() {
  local out=$1 len=$2 s
  s=$(semi "$3")
  sx "${NULL_IN[@]}" "${FLOAT[@]}" "$out" synth "$len" sawtooth "%$s" sawtooth "%$(awk -v s="$s" 'BEGIN{print s + 0.1}')" \
    sine "%$((s - 12))" lowpass 2200 lowpass 3000 fade h 0.025 "$len" "$(awk -v l="$len" 'BEGIN{print l * 0.4}')"
}
brass_chord() {
  local out=$1 len=$2 tones=() n s
  for n in $3; do
    s=$(semi "$n")
    tones+=(sawtooth "%$s" sawtooth "%$(awk -v s="$s" 'BEGIN{print s + 0.1}')")
  done
  sx "${NULL_IN[@]}" "${FLOAT[@]}" "$out" synth "$len" "${tones[@]}" lowpass 2000 lowpass 3200 fade h 0.05 "$len" "$(awk -v l="$len" 'BEGIN{print l * 0.6}')"
}
# Sparkle above the fanfare's last chord: a quick run of bell tones.
sparkle() {
  local out=$1 files=() i=0 n s
  for n in $2; do
    s=$(semi "$n")
    sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/sp_$i.wav" synth 0.6 sine "%$s" sine "%$((s + 12))" fade l 0.002 0.6 0.6 \
      trim 0 0.07 fade q 0 0.07 0.01
    files+=("$WORK/sp_$i.wav")
    i=$((i + 1))
  done
  sx "${files[@]}" "$out"
}

# victory: a rising C-major call, a held chord and a sparkle on top.
brass "$WORK/v1.wav" 0.16 G4
brass "$WORK/v2.wav" 0.16 C5
brass "$WORK/v3.wav" 0.16 E5
brass "$WORK/v4.wav" 0.42 G5
brass "$WORK/v5.wav" 0.16 E5
brass_chord "$WORK/v6.wav" 1.7 "C4 G4 C5 E5 G5"
sx "$WORK/v1.wav" "$WORK/v2.wav" "$WORK/v3.wav" "$WORK/v4.wav" "$WORK/v5.wav" "$WORK/v6.wav" "$WORK/v_seq.wav"
sparkle "$WORK/v_sp.wav" "C6 E6 G6 C7 E7 G7 C8"
sx "$WORK/v_sp.wav" "$WORK/v_sp_late.wav" pad 1.1
sx -m -v 1 "$WORK/v_seq.wav" -v 0.35 "$WORK/v_sp_late.wav" "$WORK/v_mix.wav" pad 0 1 reverb 50 50 80 \
  trim 0 3.2 fade q 0.005 3.2 0.8
finish_sfx "$WORK/v_mix.wav" victory -1.5

# noble_fanfare: a shorter, statelier call in E flat with the chord ringing out.
brass "$WORK/n1.wav" 0.22 Bb4
brass "$WORK/n2.wav" 0.11 Bb4
brass "$WORK/n3.wav" 0.3 Eb5
brass_chord "$WORK/n4.wav" 1.1 "Eb4 Bb4 Eb5 G5"
sx "$WORK/n1.wav" "$WORK/n2.wav" "$WORK/n3.wav" "$WORK/n4.wav" "$WORK/n_seq.wav"
sparkle "$WORK/n_sp.wav" "Bb5 Eb6 G6 Bb6"
sx "$WORK/n_sp.wav" "$WORK/n_sp_late.wav" pad 0.65
sx -m -v 1 "$WORK/n_seq.wav" -v 0.3 "$WORK/n_sp_late.wav" "$WORK/n_mix.wav" pad 0 1 reverb 45 50 70 \
  trim 0 2.2 fade q 0.005 2.2 0.6
finish_sfx "$WORK/n_mix.wav" noble_fanfare -2

# your_turn: a soft rising call of two bell tones, short enough not to talk over the music.
sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/turn_a.wav" synth 0.9 sine %15 sine %27 fade l 0.004 0.9 0.9 trim 0 0.45 fade q 0 0.45 0.08
sx "${NULL_IN[@]}" "${FLOAT[@]}" "$WORK/turn_b.wav" synth 1.2 sine %22 sine %34 fade l 0.004 1.2 1.2 trim 0 0.8 fade q 0 0.8 0.3
sx "$WORK/turn_b.wav" "$WORK/turn_b_late.wav" pad 0.14
sx -m -v 0.8 "$WORK/turn_a.wav" -v 0.7 "$WORK/turn_b_late.wav" "$WORK/turn_mix.wav" reverb 30 50 40 \
  trim 0 1.0 fade q 0 1.0 0.3
finish_sfx "$WORK/turn_mix.wav" your_turn -4

echo "generate_audio: wrote $(find "$OUT" -name '*.mp3' | wc -l) files to $OUT"
