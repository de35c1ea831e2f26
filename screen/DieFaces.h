#pragma once
// Pixel work of the single-player dice reader: face-colour markers and their grouping
// into faces, pip pixels and their clusters, and the value a pip pattern stands for.

#include <windows.h>

#include <vector>

class AreaImage;
class DibImage;

// The face-colour markers of an area: each match of the 5 x 5 face patch, in reading order,
// gives the rectangle about its centre, which is framed in the image so that no later match
// takes in its outline. Game-window coordinates.
std::vector<RECT> FindFaceMarkers(AreaImage& area);

// Gathers markers into faces, each seeded by the first free marker and joined in one pass
// by every free marker whose centre lies closer than 11 pixels to a member's. Returns the
// bounding box of each group in the order of the seeds.
std::vector<RECT> GroupFaceMarkers(const std::vector<RECT>& markers);

// Appends every pixel whose colour differs from cr, rows from the top, each from the
// left, in image coordinates (top-down). An image with a palette gives nothing.
void CollectPixelsNotColor(const DibImage& image, COLORREF cr, std::vector<POINT>& out);

// Clusters the points in list order: a point joins the cluster being built when it lies
// within the threshold of any member; one pass per cluster.
int CountPipClusters(std::vector<POINT> points, int nThreshold);

// The face shown by nClusters pip clusters with or without a centre pip; 0 when no face
// shows that pattern.
int PipPatternValue(bool bCentrePip, int nClusters);
