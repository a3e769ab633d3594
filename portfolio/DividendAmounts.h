#pragma once
// The three amounts of one part of a dividend (the UK part, or the foreign
// income part): gross, tax credit and net, each worked out from whichever
// the user typed at the tax rate of the security's type; the cash
// equivalent of a scrip dividend; and the text that names a rate.
#include <string>

namespace tw {

class TDividendAmounts {
 public:
  double Rate = 0;  // percent

  double Gross = 0;
  double Tax = 0;
  double Net = 0;

  // Each returns whether the amount differed from the one held; nothing
  // changes when not.
  // Gross: the tax at the rate, the rest net.
  bool GrossTyped(double amount);
  // Tax: with no gross yet and a positive rate the gross follows from the
  // tax; the net is what the tax leaves of the gross.
  bool TaxTyped(double amount);
  // Net: a tax already held is added back; else the net is grossed up at
  // the rate. At a rate of 100 % or more nothing can be grossed up: the
  // gross is the net and there is no tax.
  bool NetTyped(double amount);
  // The cash equivalent of a scrip dividend became known: it is the net,
  // grossed up at the rate.
  void ScripCashTaken(double cash);

 private:
  void GrossUpNet();
};

// The cash equivalent of new shares: number x price each in the price
// unit (1 pounds, 100 pence; any unit below 1 counts as 100), to the penny.
double ScripCashEquivalent(double number, double priceEach, int priceUnit);

// "A: 20", "C: 33.333": the rate's letter (A for rate 1 ... E for 5), ": "
// and the rate to three decimals without trailing zeros, cut to 12
// characters.
std::string DividendRateText(int rateNumber, double rate);

}  // namespace tw
