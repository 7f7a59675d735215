#!/bin/sh
# Redraws the window's pictures with ImageMagick; run from this folder.
set -e
cream='#f2e3c2'
gold='#b8924a'

# Banner: oxblood to charcoal, faint pinstripes, a gold rule above a dark shadow band; the last
# row is the window's white, which the pages overlap.
stripes=$(seq 2 6 638 | sed 's/.*/line &,0 &,46/' | tr '\n' ' ')
convert -size 57x640 gradient:'#6e1414'-'#1d1b1b' -rotate -90 \
    -fill none -stroke 'rgba(255,255,255,0.04)' -draw "$stripes" -stroke none \
    -fill "$gold" -draw 'rectangle 0,47 639,48' \
    -fill '#141212' -draw 'rectangle 0,49 639,55' \
    -fill white -draw 'rectangle 0,56 639,56' \
    -depth 8 -strip banner.png

# Page bar strip: the banner's colours from top to bottom, a gold edge towards the page.
convert -size 82x430 gradient:'#4a1212'-'#161414' \
    -fill "$gold" -draw 'rectangle 80,0 81,429' \
    -depth 8 -strip page_bar.png

# Window icon: a cream "T" on an oxblood tile.
convert -size 32x32 xc:none -fill '#6e1414' -stroke "$gold" -strokewidth 1 \
    -draw 'roundrectangle 0.5,0.5 31.5,31.5 5,5' \
    -fill "$cream" -stroke none -font Liberation-Serif-Bold -pointsize 26 -gravity center \
    -annotate +0+1 'T' -depth 8 -strip window_icon.png
