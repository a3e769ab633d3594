# The program-wide state that the model files of a folder (those at its
# top, not under ui/) take handed in from the composition root and never
# reach for. The include check (cmake/CheckIncludes.cmake) refuses a model
# file of the folder that calls one of these accessors, also through a name
# it gives the result of the accessor's first call. One line an entry:
#
#   model_never_calls(<folder> "<the accessor as it is called>" [EXCEPT <file>...])
#
# EXCEPT names the files that still call it until it is handed to them too;
# the check refuses an excepted file that no longer does.
model_never_calls(portfolio "DataPaths" EXCEPT AssocFilesModel.cpp BankTransactionForm.cpp
  CopyNamesModel.cpp RenameInPortfolioFiles.cpp SelectPricesFile.cpp TransactionForm.cpp
  WizVirtualModel.cpp)
model_never_calls(portfolio "BankAccount()" EXCEPT CopyNamesModel.cpp WizVirtualModel.cpp)
model_never_calls(portfolio "BankPostingJournal()")
model_never_calls(portfolio "GenSwitch().Quiet()")
model_never_calls(shell "GenSwitch().Quiet()")
# A price update is handed its day; the list a window shows is selected by
# the command that opens it.
foreach(folder companies portfolio)
  model_never_calls(${folder} "SelectSource")
endforeach()
# The program's one download list is made where the program is put
# together and handed to whatever selects a source, reads a day or looks
# names up.
foreach(folder base settings data services controls charting chartui shell portfolio reports
    companies download chartwin)
  model_never_calls(${folder} "DownloadList()")
  model_never_calls(${folder} "DownloadPriceList()")
  model_never_calls(${folder} "SelectedList()")
endforeach()
