/*
 * Holds the fixed round through the park as one constant table. The row order is the walking
 * order, and the round closes from the last row to the first, so moving a row changes every route
 * made from it. NPCTourManager reads the table both for routes and to find a single stop by id.
 */
#include "visitors/lines/Tour.h"

namespace {

using enum TourStop::Kind;

// Each row gives id, kind, check point, facing point and, for rides, the ride point. At the first
// ride a visitor arrives at x -29.25, looks towards x -34.6 at the head of the check-in line and
// towards x -42.5 at the head of the boarding line. A ride without the fifth value would have its
// head look at the origin. Ids must be unique, as a search stops at the first match, and must
// equal the keys in the layout table and the ids of the nests and constructions, which are looked
// up by them.
constexpr TourStop STOPS[] = {
    {"nest_1", Nest, {-0.51f, 3, 31.37f}, {13, 3, 38}},
    {"Constructions_3_haidaochuan1", Ride, {-29.25f, 3, 30.97f}, {-34.6f, 3, 33.6f}, {-42.5f, 5, 33.24f}},
    {"nest_2", Nest, {-9.2f, 3, 54.52f}, {-27, 3, 60}},
    {"Constructions_3_dian1", Shop, {0.33f, 3, 62.16f}, {6.13f, 3, 65.57f}},
    {"Constructions_4_dian3", Shop, {-16.45f, 3, 86.38f}, {-20.25f, 3, 93.13f}},
    {"nest_16", Nest, {-79.5f, 3, 74.1f}, {-64.3f, 3, 61.1f}},
    {"Constructions_6_dian7p3", Shop, {-96.5f, 3, 66.88f}, {-86.24f, 3, 68.59f}},
    {"nest_17", Nest, {-111.6f, 3, 53}, {-97.5f, 3, 44.52f}},
    {"nest_18", Nest, {-115.5f, 3, 24.9f}, {-133.6f, 3, 25.2f}},
    {"nest_19", Nest, {-116.2f, 3, 58.5f}, {-133.6f, 3, 62.34f}},
    {"nest_21", Nest, {-115.2f, 3, 96.2f}, {-133.6f, 3, 115.7f}},
    {"nest_20", Nest, {-98, 3, 96}, {-79.9f, 3, 115.9f}},
    {"nest_5", Nest, {-12.64f, 3, 105.3f}, {-26.6f, 3, 115.8f}},
    {"nest_6", Nest, {-27.26f, 3, 149.3f}, {-52, 3, 140.8f}},
    {"Constructions_4_dian4", Shop, {-7.23f, 3, 156.69f}, {-4.8f, 3, 164.75f}},
    {"Constructions_7_dian8p3", Shop, {-63.4f, 3, 170.8f}, {-48.9f, 3, 174.59f}},
    {"nest_24", Nest, {-71.05f, 3, 182.58f}, {-80, 3, 204.4f}},
    {"Constructions_10_dian9p3", Shop, {-105.01f, 3, 198.65f}, {-106.8f, 3, 210.07f}},
    {"Constructions_11_motianlun01", Ride, {-133.06f, 3, 199.72f}, {-142, 3, 206.3f}, {-131.98f, 4.66f, 216.22f}},
    {"Constructions_11_dian11p3", Shop, {-136.11f, 3, 197.35f}, {-147.22f, 3, 197.5f}},
    {"nest_22", Nest, {-117.2f, 3, 144.8f}, {-139.7f, 3, 162.8f}},
    {"Constructions_11_dian10p3", Shop, {-135, 3, 131.16f}, {-145.14f, 3, 133.7f}},
    {"nest_23", Nest, {-92.4f, 3, 139.7f}, {-78.8f, 3, 156.4f}},
    {"nest_8", Nest, {-6.9f, 11, 198.2f}, {-26.8f, 11, 204.9f}},
    {"Constructions_6_dian6", Shop, {3.4f, 11, 183.76f}, {1.78f, 11, 191.7f}},
    {"nest_7", Nest, {7, 11, 200.7f}, {26.7f, 11, 204.8f}},
    {"Constructions_6_dian5", Shop, {24.64f, 11, 158.93f}, {17.39f, 11, 160.8f}},
    {"nest_15", Nest, {86.2f, 11, 168.4f}, {80, 11, 186.7f}},
    {"Constructions_9_dian16p2", Shop, {101.58f, 11, 185.9f}, {108.5f, 11, 197.7f}},
    {"nest_14", Nest, {116.82f, 11, 193.8f}, {133.7f, 11, 204.68f}},
    {"Constructions_10_shuihuati01", Ride, {143.91f, 11, 148.1f}, {154.27f, 11, 153}, {153.9f, 11.48f, 144.25f}},
    {"nest_13", Nest, {144.4f, 11, 155.72f}, {118.4f, 11, 156.5f}},
    {"Constructions_7_dian13p2", Shop, {79.74f, 11, 159.78f}, {88.04f, 11, 153.02f}},
    {"nest_4", Nest, {4.61f, 3, 123.74f}, {26.7f, 3, 133.1f}},
    {"nest_3", Nest, {13.14f, 3, 87}, {27.4f, 3, 99}},
    {"Constructions_5_dian2", Shop, {34.64f, 3, 69.83f}, {39, 3, 75.22f}},
    {"Constructions_8_dian14p2", Shop, {75.16f, 3, 93.15f}, {58.3f, 3, 99.99f}},
    {"nest_12", Nest, {86.8f, 3, 98.7f}, {106.8f, 3, 125}},
    {"Constructions_10_dian17p2", Shop, {133.97f, 3, 98.67f}, {136, 3, 110.6f}},
    {"Constructions_7_dian12p2", Shop, {136, 3, 64.3f}, {147.15f, 3, 72.5f}},
    {"Constructions_8_dian15p2", Shop, {115.98f, 3, -4.93f}, {111.03f, 3, 0.49f}},
    {"nest_10", Nest, {102.6f, 3, 6.7f}, {115.6f, 3, 27}},
    {"nest_11", Nest, {97.9f, 3, 71.5f}, {115.8f, 3, 80.2f}},
    {"nest_9", Nest, {96.4f, 3, 41.8f}, {78.3f, 3, 46.4f}},
};

} // namespace

// The length comes from the table itself, so a new row joins the routes with no count to adjust.
// The span stays valid for the whole run, as the table is static.
std::span<const TourStop> TourStops()
{
    return STOPS;
}
