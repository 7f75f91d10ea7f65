// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/geometria_okna.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

// ---- WidgetGeometry ------------------------------------------------------

klatwomat::WindowGeometry::State WidgetGeometry::GetState() const {
  if (window_->isMinimized()) return State::Minimized;
  return window_->isMaximized() ? State::Maximized : State::Normal;
}

void WidgetGeometry::SetState(State state) {
  window_->setWindowState(state == State::Maximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

int WidgetGeometry::Left() const { return window_->pos().x(); }
int WidgetGeometry::Top() const { return window_->pos().y(); }
int WidgetGeometry::Width() const { return window_->width(); }
int WidgetGeometry::Height() const { return window_->height(); }

namespace {

// The free area of all screens: what the panels and task bars leave.
QRect DostepnyObszar() { return QGuiApplication::primaryScreen()->availableVirtualGeometry(); }

// A place that keeps a window of the given length inside the area.
int DopasujMiejsce(int place, int length, int first, int areaLength) {
  return std::max(first, std::min(place, first + areaLength - length));
}

}  // namespace

// Too small a size is the layout's to raise; too large a one is cut to the area.
void WidgetGeometry::SetWidth(int width) {
  window_->resize(std::min(width, DostepnyObszar().width()), window_->height());
}
void WidgetGeometry::SetHeight(int height) {
  window_->resize(window_->width(), std::min(height, DostepnyObszar().height()));
}

void WidgetGeometry::SetLeft(int left) {
  const QRect area = DostepnyObszar();
  window_->move(DopasujMiejsce(left, window_->width(), area.left(), area.width()), window_->pos().y());
}

void WidgetGeometry::SetTop(int top) {
  const QRect area = DostepnyObszar();
  window_->move(window_->pos().x(), DopasujMiejsce(top, window_->height(), area.top(), area.height()));
}

int WidgetGeometry::ScreenWidth() const { return QGuiApplication::primaryScreen()->size().width(); }
int WidgetGeometry::ScreenHeight() const { return QGuiApplication::primaryScreen()->size().height(); }

GeometriaOkna::GeometriaOkna(QWidget* window) : WidgetGeometry(window) {}

bool GeometriaOkna::MiejsceZnane() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

int GeometriaOkna::Left() const { return MiejsceZnane() ? WidgetGeometry::Left() : left_; }
int GeometriaOkna::Top() const { return MiejsceZnane() ? WidgetGeometry::Top() : top_; }

void GeometriaOkna::SetLeft(int left) {
  left_ = left;
  WidgetGeometry::SetLeft(left);
}

void GeometriaOkna::SetTop(int top) {
  top_ = top;
  WidgetGeometry::SetTop(top);
}
