\ir procampo.sql
\ir documentos.sql
\ir pago.sql
