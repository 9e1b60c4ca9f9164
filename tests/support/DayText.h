// Tests that compare a shown text with today's date: the day may change
// between the test taking the date and the window taking it, so the text
// matches when it is the date formatted for the day taken before the window
// acted or for the day now.
#pragma once

#include "FormatSettings.h"
#include "QtText.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

template <class Format>
::testing::AssertionResult ShowsTheDayFrom(const QString& text, TDateTime dayBefore, Format format) {
  const QString before = ToQString(format(dayBefore));
  const QString now = ToQString(format(Date()));
  if (text == before || text == now) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" is neither \""
                                       << before.toStdString() << "\" nor \"" << now.toStdString() << '"';
}
