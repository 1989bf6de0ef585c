#pragma once

namespace posiciones {

// x grows to the right and y downwards. Lengths are layout units unless a name says pixels.
struct Point {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point p, double k) { return {p.x * k, p.y * k}; }
  friend constexpr Point operator/(Point p, double k) { return {p.x / k, p.y / k}; }
};

struct Size {
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Point TopLeft() const { return {x, y}; }
  constexpr Point BottomRight() const { return {x + width, y + height}; }
  constexpr Point Centre() const { return {x + width / 2, y + height / 2}; }

  // The right and lower edges lie outside, so two rectangles that touch share no point.
  constexpr bool Contains(Point p) const {
    return x <= p.x && p.x < x + width && y <= p.y && p.y < y + height;
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace posiciones
