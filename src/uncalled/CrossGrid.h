#ifndef QUORVANE_UNCALLED_CROSSGRID_H
#define QUORVANE_UNCALLED_CROSSGRID_H

class Cross;

// Fills the cross's grid, which nothing in play reads: the points 36..50 m
// up field and -10..9 m across, 1 m apart (row i at y = -10 + i, column j
// at x = 36 + j): where teammate n is nearest of us, how much a pass from
// the ball's end position there beats an even chance, raised for the middle
// rows; 0 elsewhere.
void EvaluateCrossGrid(Cross& cross, int n);

#endif
