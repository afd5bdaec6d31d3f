#pragma once
// Fisher means of the selected fits (state 2) of a fit list: the plain mean of unit vectors and
// the mean folded into the hemisphere of the running mean, each in geographic and in
// tilt-corrected coordinates, with R, kappa and alpha95. Every fit counts as a line: a plane or
// circle fit with the pole stored in it. No result is NaN or infinite, whatever the fits.

#include "core/meanDirection.h"
#include "core/myVector.h"

#include <span>

class FitList;

namespace MeanStats {

// The precision parameter from N and R: (N - 1) / (N - R) above 15 fits, the small-sample
// form (1 - 1/N)^2 N / (N - R) up to 15, and 1e30 when N - R is 0 or less (identical
// directions, or R a hair above N by rounding).
double FishKappa(double n, double R);

// N - R from the kappa that FishKappa gave for N directions: its exact inverse, by the same
// rule for N above 15 and up to 15. For a mean whose R is known more closely from kappa (a
// tight mean's text keeps kappa to far more figures than N - R).
double FishSpread(double n, double kappa);

// The 95 % confidence semi-angle in degrees for N unit vectors with resultant R and precision
// kappa. Fewer than two vectors, a zero resultant, or a cone wider than the sphere give 90;
// R above N by rounding gives 0.
double fishAlpha95(double n, double R, double kappa);

// The Fisher mean of the selected fits, named "Fisher". Writes nUsed and, in both frames, the
// direction and R; with two or more fits the kappas, alpha95s and (0) ellipse azimuths, type
// and hasChanged. One fit: its direction, R 1, minimum kappas 0, alpha95s 90 (type and the
// maximum kappas untouched). No fit: false, directions 0, kappas 0, alpha95s 180. A frame whose
// resultant is exactly zero gets direction 0, 0 and alpha95 90.
bool fisher(meanDirection& mean, const FitList& list);

// The Fisher mean after folding, in each frame separately, every selected fit that points
// away from the running mean onto its antipode; repeated against the new mean until the mean
// moves less than one degree, at most six times. Fits whose plain resultant is zero to within
// rounding (a fit and its reversed copy) are folded toward the first of them. The folding
// starts from the plain mean and, a second time, from the fits' common axis (the principal axis
// of their orientation tensor, at the end toward the fits' plain resultant, so that the order of
// the fits does not matter; toward the first fit only where that resultant has no component
// along the axis beyond rounding, as for one normal and one reversed fit); the second fold is
// kept only where its resultant is longer, as where normal and reversed fits balance. Named
// "Fisher Hemisphere". Same empty and one-fit results as fisher, except that one fit sets all
// four kappas to 0 and leaves R alone.
bool fisherHemi(meanDirection& mean, const FitList& list);

// The resultant of vectors[1 ..] (element 0 is a placeholder and not read) folded into the
// hemisphere of the running resultant: each pass adds the vectors that point toward the last
// resultant and subtracts the others, until the resultant turns by less than the angle whose
// cosine is 0.999, or a resultant has length zero, or after ten passes. Where the resultant is
// zero to within rounding (a vector and its opposite), they are folded toward vectors[1].
// Folded a second time from the vectors' common axis, as fisherHemi, and the longer of the two
// resultants kept (the first where they are equal). Not normalised.
myVector autoReverse(std::span<const myVector> vectors);

// The sense from angle a to angle b (degrees) along a great circle: both brought into 0 to 360,
// then -1 when b - a lies above 180 or in (-180, 0], +1 otherwise. Kept beside the folding,
// with no caller; Utilities::polarityOfPhis is the rule the statistics use.
int polarityOfPhis_original(double a, double b);

}  // namespace MeanStats
