// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/geometria_okna.h"

#include <QGuiApplication>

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
