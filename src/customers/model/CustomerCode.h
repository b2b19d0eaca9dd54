#pragma once

// How a customer is named in the tables: the code as the entry box leaves it, and the customer
// key CLIENTCOY that joins the customer's rows in every table (code, "-", company number).

#include <QString>

namespace brevant::customers {

// The code as stored: surrounding blanks removed and a to z turned into A to Z; no other
// character changes (accented letters keep their case).
QString customerCodeAsTyped(const QString& text);

// SMITH in company 1 gives SMITH-1; the code's surrounding blanks are dropped.
QString customerKey(const QString& code, int iCoyCode);

}  // namespace brevant::customers
