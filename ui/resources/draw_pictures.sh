#!/bin/sh
# Redraws the pictures both programs show with ImageMagick; run from this folder.
set -e

# The green arrow of the buttons that lead to the stock-car multi-selection.
convert -size 16x16 xc:none -fill '#2f9e3c' -stroke '#1b6626' -strokewidth 1 \
    -draw 'polygon 1.5,5.5 7.5,5.5 7.5,1.5 14.5,8 7.5,14.5 7.5,10.5 1.5,10.5' \
    -depth 8 -strip arrow_right.png
